#include "common/ZpText.h"

#include <QStringDecoder>
#include <array>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined,
// which read as the C1 control of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool encodeChar(char16_t c, char* out) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    *out = static_cast<char>(c);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    const char16_t m = kHigh[i] ? kHigh[i] : static_cast<char16_t>(0x80 + i);
    if (m == c) {
      *out = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}
}  // namespace

namespace ZpText {

QString fromCp1252(const QByteArray& bytes) {
  QString out;
  out.resize(bytes.size());
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80])
      d[i] = QChar(kHigh[b - 0x80]);
    else
      d[i] = QChar(b);
  }
  return out;
}

QByteArray toCp1252(const QString& text, bool* ok) {
  QByteArray out;
  out.resize(text.size());
  bool all = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char c;
    if (!encodeChar(text[i].unicode(), &c)) {
      c = '?';
      all = false;
    }
    out[i] = c;
  }
  if (ok) *ok = all;
  return out;
}

bool fitsCp1252(const QString& text) {
  char c;
  for (QChar ch : text)
    if (!encodeChar(ch.unicode(), &c)) return false;
  return true;
}

QString fromUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder(bytes);
}

QString decodeFile(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return fromUtf8(QByteArrayView(bytes).sliced(3));
  return fromCp1252(bytes);
}

QByteArray encodeFile(const QString& text) {
  bool ok = false;
  QByteArray cp = toCp1252(text, &ok);
  if (ok) return cp;
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace ZpText
