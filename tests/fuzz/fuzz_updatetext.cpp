// The version file's text: split into the version and the message lines, and the version
// compared with the program's own. The comparison must order versions: never both ways,
// never a version newer than itself, and transitive.
#include "ZpFuzz.h"
#include "net/update/ZpUpdateInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = QString::fromUtf8(input);
  const ZpUpdateInfo info = ZpUpdateInfo::split(text);
  const qsizetype bar = text.indexOf(QLatin1Char('|'));
  ZP_FUZZ_CHECK(bar >= 0 || (info.version.isEmpty() && info.message.isEmpty()), text);
  if (bar >= 0) {
    ZP_FUZZ_CHECK(info.version == text.left(bar), text);
    ZP_FUZZ_CHECK(!info.message.contains(QLatin1Char('|')), text);
    ZP_FUZZ_CHECK(info.message.size() == text.size() - bar - 1 + text.count('|') - 1, text);
  }

  const QList<QByteArray> parts = input.split('\n');
  const QString a = QString::fromUtf8(parts.value(0));
  const QString b = QString::fromUtf8(parts.value(1));
  const QString c = QString::fromUtf8(parts.value(2));
  ZP_FUZZ_CHECK(!ZpUpdateInfo::isNewer(a, a), a);
  ZP_FUZZ_CHECK(!(ZpUpdateInfo::isNewer(a, b) && ZpUpdateInfo::isNewer(b, a)), a + " " + b);
  if (ZpUpdateInfo::isNewer(a, b) && ZpUpdateInfo::isNewer(b, c))
    ZP_FUZZ_CHECK(ZpUpdateInfo::isNewer(a, c), a + " " + b + " " + c);
  // Letter case of a-z does not matter.
  QString upper = a;
  for (QChar& ch : upper)
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 32);
  ZP_FUZZ_CHECK(ZpUpdateInfo::isNewer(a, b) == ZpUpdateInfo::isNewer(upper, b), a + " " + b);
  return 0;
}
