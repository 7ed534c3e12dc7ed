// Contacts import: any file's bytes give well-formed entries, read the same from the file as
// from its text; fields written as CSV (quoted, quotes doubled) or as plain comma-separated
// text read back as they were written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZpFuzz.h"
#include "common/ZpText.h"
#include "pages/contacts/core/ContactsImport.h"

namespace {
QTemporaryDir* g_dir = nullptr;

void checkEntries(const QStringList& entries, const QString& text) {
  for (const QString& e : entries) {
    const qsizetype eq = e.indexOf(QLatin1Char('='));
    ZP_FUZZ_CHECK(eq >= 0, e);
    const QString numbers = e.mid(eq + 1);
    ZP_FUZZ_CHECK(numbers.contains(QLatin1String("Work:  ")) ||
                      numbers.contains(QLatin1String("Home: ")) ||
                      numbers.contains(QLatin1String("Cell:    ")),
                  e);
    ZP_FUZZ_CHECK(!ContactsImport::numbersOf(entries, ContactsImport::nameOf(e)).isEmpty(), e);
  }
  ZP_FUZZ_CHECK(entries.size() <= text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1,
                text);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ZpFuzz::ensureApplication();
  g_dir = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = ZpText::decodeFile(bytes);
  const QStringList entries = ContactsImport::entriesOf(text);
  checkEntries(entries, text);

  const QString path = g_dir->filePath(QStringLiteral("zpContacts.csv"));
  {
    QFile f(path);
    ZP_FUZZ_CHECK(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), path);
  }
  ZP_FUZZ_CHECK(ContactsImport::readFile(path) == entries, text);

  // The fields of one line, made from the text cut at each tab.
  const QStringList fields = text.split(QLatin1Char('\t')).mid(0, 14);
  QStringList quoted;
  for (QString f : fields) quoted << QLatin1Char('"') + f.replace('"', QLatin1String("\"\"")) + '"';
  ZP_FUZZ_CHECK(ContactsImport::fields(quoted.join(','), 11) == fields.mid(0, 11),
                quoted.join(','));
  bool plain = !text.startsWith(QLatin1Char('"'));
  for (const QString& f : fields) plain = plain && !f.contains(QLatin1Char(','));
  if (plain)
    ZP_FUZZ_CHECK(ContactsImport::fields(fields.join(','), 11) == fields.mid(0, 11),
                  fields.join(','));
  return 0;
}
