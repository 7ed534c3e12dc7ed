// Tag scanning: a reader reading names in turn must give what a plain, search-from-scratch
// reading of the same steps gives, value by value and in what is left; ExtractTagValue too.
#include "ZpFuzz.h"
#include "common/ZpTagReader.h"
#include "common/ZpTagValue.h"

namespace {
bool sameUpper(QChar a, QChar b) {
  return a.toUpper() == b.toUpper();
}

bool startsWithAt(const QString& text, qsizetype at, const QString& needle) {
  if (at < 0 || at + needle.size() > text.size()) return false;
  for (qsizetype k = 0; k < needle.size(); ++k)
    if (!sameUpper(text[at + k], needle[k])) return false;
  return true;
}

bool blank(QChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The element steps, written plainly: every search starts again at the current place.
struct PlainReading {
  QString text;
  qsizetype pos = 0;

  QString next(const QString& name) {
    const QString tag = "<" + name + ">";
    QString closing = tag;
    closing.insert(1, '/');
    qsizetype restStart = -1;
    for (qsizetype i = pos; i < text.size() && restStart < 0; ++i) {
      if (!startsWithAt(text, i, "<" + name)) continue;
      const qsizetype j = i + 1 + name.size();
      if (startsWithAt(text, j, ">")) {
        restStart = j + 1;
      } else if (startsWithAt(text, j, "/>")) {
        pos = j + 2;
        return QString();
      } else if (j < text.size() && blank(text[j])) {
        const qsizetype gt = text.indexOf('>', j);
        const qsizetype lt = text.indexOf('<', j);
        if (gt < 0 || (lt >= 0 && lt < gt)) continue;
        if (text[gt - 1] == '/') {
          pos = gt + 1;
          return QString();
        }
        restStart = gt + 1;
      }
    }
    if (restStart < 0) restStart = qMin(text.size(), pos + tag.size() - 1);
    for (qsizetype q = restStart; q < text.size(); ++q) {
      if (startsWithAt(text, q, closing)) {
        pos = q + closing.size();
        return text.mid(restStart, q - restStart);
      }
    }
    pos = qMin(text.size(), restStart + closing.size() - 1);
    return QString();
  }
};
}  // namespace

// The input: a first line that names the elements to read, one character each (C City, N
// Name, R Room, D District, any other c), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype nl = input.indexOf('\n');
  const QByteArray order = nl < 0 ? QByteArray("C") : input.left(qMin<qsizetype>(nl, 64));
  const QString text = QString::fromUtf8(nl < 0 ? input : input.mid(nl + 1));
  auto nameOf = [](char c) -> QString {
    switch (c) {
      case 'C':
        return "City";
      case 'N':
        return "Name";
      case 'R':
        return "Room";
      case 'D':
        return "District";
      default:
        return "c";
    }
  };

  ZpTagReader reader(text);
  PlainReading plain{text};
  QString source = text;
  for (char c : order) {
    const QString name = nameOf(c);
    const QString expected = plain.next(name);
    const QString got = reader.next(name);
    ZP_FUZZ_CHECK(got == expected, name + ": " + got + " | " + expected);
    ZP_FUZZ_CHECK(reader.position() == plain.pos, name);
    QString value;
    ExtractTagValue("<", ">", name, source, value);
    ZP_FUZZ_CHECK(value == expected, name);
  }
  ZP_FUZZ_CHECK(source == text.mid(plain.pos), "rest");
  ZP_FUZZ_CHECK(reader.takeRest() == source, "rest");
  return 0;
}
