#include "net/update/ZpUpdateInfo.h"

#include <algorithm>

#include "common/ZpText.h"

namespace {
QByteArray upperAsciiBytes(const QString& text) {
  QByteArray bytes = ZpText::toCp1252(text);
  for (char& c : bytes)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return bytes;
}
}  // namespace

ZpUpdateInfo ZpUpdateInfo::split(const QString& text) {
  ZpUpdateInfo info;
  const int bar = text.indexOf(QLatin1Char('|'));
  if (bar < 0) return info;
  info.version = text.left(bar);
  info.message = text.mid(bar + 1);
  info.message.replace(QLatin1Char('|'), QLatin1String("\r\n"));
  return info;
}

bool ZpUpdateInfo::isNewer(const QString& version, const QString& ownProduct) {
  const QByteArray a = upperAsciiBytes(version);
  const QByteArray b = upperAsciiBytes(ownProduct);
  return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                      [](char x, char y) { return uchar(x) < uchar(y); });
}
