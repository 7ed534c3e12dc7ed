// The open sources' answers, whatever a server sends: a CSV quote answer gives one line of
// plain text (the five quote fields or the no-listing line), a legislators document gives
// members whose fields are plain one-line text, six lines each.
#include <QByteArray>

#include "ZpFuzz.h"
#include "net/open/ZpLegislators.h"
#include "net/open/ZpQuoteCsv.h"

namespace {
bool plainLine(const QString& s, bool tabs) {
  for (const QChar c : s)
    if ((c.category() == QChar::Other_Control && !(tabs && c == QLatin1Char('\t'))) ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString line = ZpQuoteCsv::line(input);
  ZP_FUZZ_CHECK(plainLine(line, true), line);
  if (ZpQuoteCsv::isAnswer(input)) {
    const qsizetype tabs = line.count(QLatin1Char('\t'));
    ZP_FUZZ_CHECK(tabs == 4 || (tabs == 1 && line.contains(QLatin1String("Error: no listing for"))),
                  line);
  } else {
    ZP_FUZZ_CHECK(line.isEmpty(), line);
  }

  const QList<ZpHouseMember> members = ZpLegislators::houseMembers(input, QStringLiteral("IL"));
  for (const ZpHouseMember& m : members)
    for (const QString& f : {m.name, m.site, m.district, m.hometown, m.party, m.phone, m.room})
      ZP_FUZZ_CHECK(plainLine(f, false), f);
  const QStringList lines = ZpServiceText::memberLines(members);
  ZP_FUZZ_CHECK(lines.size() == 2 + 6 * members.size(), QString::number(lines.size()));
  if (!members.isEmpty()) ZP_FUZZ_CHECK(ZpLegislators::isDataSet(input), QString());
  return 0;
}
