// Contacts import: any file's bytes give well-formed entries, read the same from the file as
// from its text, each row's name read in part as in whole; fields written as CSV (quoted,
// quotes doubled) or as plain comma-separated text read back as they were written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "ZpFuzz.h"
#include "common/ZpText.h"
#include "pages/contacts/core/ContactsImport.h"
#include "pages/contacts/core/ContactsStore.h"

namespace {
QTemporaryDir* g_dir = nullptr;

void checkEntries(const ContactsStore& store, const QStringList& entries, const QString& text) {
  for (qsizetype row = 0; row < entries.size(); ++row) {
    const QString& e = entries[row];
    const QString name = store.name(row);
    ZP_FUZZ_CHECK(e.startsWith(name + QLatin1Char('=')), e);
    const QString numbers = e.mid(name.size() + 1);
    ZP_FUZZ_CHECK(numbers.startsWith(QLatin1String("Work:  ")) ||
                      numbers.startsWith(QLatin1String("Home: ")) ||
                      numbers.startsWith(QLatin1String("Cell:    ")),
                  e);
    ZP_FUZZ_CHECK(!store.numbersShown(row).isEmpty(), e);
    const qsizetype first = store.firstOfName(row);
    ZP_FUZZ_CHECK(first <= row && store.name(first).toCaseFolded() == name.toCaseFolded(), e);
    for (qsizetype k : {qsizetype(0), qsizetype(1), name.size() / 2, name.size()})
      ZP_FUZZ_CHECK(store.namePrefix(row, k) == name.left(k), e);
  }
  ZP_FUZZ_CHECK(entries.size() <= text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1,
                text);
  // The entries are those of the text's lines read one by one, whatever the store keeps of
  // each line.
  QStringList byLine;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
    const QString e = ContactsImport::entryOf(QStringView(text).mid(start, i - start));
    if (!e.isEmpty()) byLine << e;
    start = i + 1;
  }
  QStringList listed = entries;
  std::sort(listed.begin(), listed.end());
  std::sort(byLine.begin(), byLine.end());
  ZP_FUZZ_CHECK(listed == byLine, text);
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
  const ContactsStore store = ContactsStore::fromText(text);
  const QStringList entries = store.entries();
  checkEntries(store, entries, text);

  const QString path = g_dir->filePath(QStringLiteral("zpContacts.csv"));
  {
    QFile f(path);
    ZP_FUZZ_CHECK(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), path);
  }
  ZP_FUZZ_CHECK(ContactsStore::fromFile(path).entries() == entries, text);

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
