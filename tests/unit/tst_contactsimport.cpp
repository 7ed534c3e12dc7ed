#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "common/ZpCaselessOrder.h"
#include "common/ZpText.h"
#include "pages/contacts/core/ContactsImport.h"
#include "pages/contacts/core/ContactsStore.h"

namespace {
QStringList entriesOf(QStringView text) {
  return ContactsStore::fromText(text).entries();
}
}  // namespace

// Lines of zpContacts.csv, the list entries they give and the list that keeps them.
class TestContactsImport : public QObject {
  Q_OBJECT
 private slots:
  // A language's collation, not the plain C order: accents sort beside their letters. The
  // order test runs once more in the C locale (tst_contactsimport.cmake).
  void initTestCase() {
    QLocale::setDefault(qEnvironmentVariableIsSet("ZP_TEST_C_LOCALE")
                            ? QLocale::c()
                            : QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void entryOfLine_data();
  void entryOfLine();
  void formatNumber_data();
  void formatNumber();
  void sortsWithoutCaseAndKeepsEqualEntries();
  void sortsAsTheKeysDo();
  void firstEntryWinsForEqualNames();
  void lineEndsEncodingAndEmptyLines();
  void longFileReadInPartsAsInOne();
  void binaryAndUnterminatedInput();
  void namePrefixIsTheNamesStart();
};

void TestContactsImport::entryOfLine_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("entry");
  QTest::newRow("all three numbers") << "Doe,John,,,,,5551234567,0201234567,,,5559876543"
                                     << "Doe, John=Work:  (555) 123-4567,Home: 02 01 23 45 67,"
                                        "Cell:    (555) 987-6543";
  QTest::newRow("empty field 0 lists field 1 alone") << ",John,,,,,1234567"
                                                     << "John=Work:  1234567";
  QTest::newRow("empty field 1 keeps the comma") << "Doe,,,,,,,1234567"
                                                 << "Doe, =Home: 1234567";
  QTest::newRow("no numbers: not listed") << "Doe,John,a,b,c,d,,,e,f,"
                                          << "";
  QTest::newRow("numbers beyond the end count as empty") << "Doe,John,,,,,,"
                                                         << "";
  QTest::newRow("cell alone, fields after 10 ignored") << "A,B,,,,,,,,,0123456789,zzz,5551234567"
                                                       << "A, B=Cell:    01 23 45 67 89";
  QTest::newRow("only the length counts") << "A,B,,,,,555-12-345"
                                          << "A, B=Work:  (555) -12--345";
  QTest::newRow("eleven characters unchanged") << "A,B,,,,,55512345678"
                                               << "A, B=Work:  55512345678";
  QTest::newRow("plain quotes do not protect commas") << "X,\"Doe, John\",,,,,1234567"
                                                      << "X, \"Doe=Home: 1234567";
  QTest::newRow("quoted first field: a CSV line")
      << "\"Doe, John\",\"Acme, Inc.\",,,,,\"5551234567\""
      << "Doe, John, Acme, Inc.=Work:  (555) 123-4567";
  QTest::newRow("doubled quotes stand for one") << "\"Al \"\"Big\"\" Jones\",x,,,,,,1234567"
                                                << "Al \"Big\" Jones, x=Home: 1234567";
  QTest::newRow("unterminated quote runs to the line end") << "\"Doe, John,,,,,5551234567"
                                                           << "";
  QTest::newRow("blank number is a number") << "A,B,,,,, "
                                            << "A, B=Work:   ";
}

void TestContactsImport::entryOfLine() {
  QFETCH(QString, line);
  QFETCH(QString, entry);
  QCOMPARE(ContactsImport::entryOf(line), entry);
}

void TestContactsImport::formatNumber_data() {
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("shown");
  QTest::newRow("ten from 0: pairs") << "0612345678"
                                     << "06 12 34 56 78";
  QTest::newRow("ten from 5") << "5551234567"
                              << "(555) 123-4567";
  QTest::newRow("ten letters") << "abcdefghij"
                               << "(abc) def-ghij";
  QTest::newRow("ten from 0 with a dash") << "0-12345678"
                                          << "0- 12 34 56 78";
  QTest::newRow("seven") << "5551234"
                         << "5551234";
  QTest::newRow("nine") << "055512345"
                        << "055512345";
}

void TestContactsImport::formatNumber() {
  QFETCH(QString, number);
  QFETCH(QString, shown);
  QCOMPARE(ContactsImport::formatNumber(number), shown);
}

void TestContactsImport::sortsWithoutCaseAndKeepsEqualEntries() {
  const QStringList entries =
      entriesOf(u"zeta,a,,,,,1\nAlpha,b,,,,,2\nbeta,c,,,,,3\nalpha,b,,,,,2\nAlpha,b,,,,,2\n");
  QCOMPARE(entries, QStringList({"Alpha, b=Work:  2", "alpha, b=Work:  2", "Alpha, b=Work:  2",
                                 "beta, c=Work:  3", "zeta, a=Work:  1"}));
  QStringList accented{u"fig"_qs, u"\u00c9lan"_qs, u"Eagle"_qs, u"elan"_qs, u"ELAN"_qs, u"Ezra"_qs};
  ZpCaselessOrder::sort(accented);
  QCOMPARE(accented, QStringList({u"Eagle"_qs, u"elan"_qs, u"ELAN"_qs, u"\u00c9lan"_qs, u"Ezra"_qs,
                                  u"fig"_qs}));
}

// The list compares its entries without making a key for each: the order is the one that
// the program's sort by keys gives, in every part of a long list and where parts meet.
void TestContactsImport::sortsAsTheKeysDo() {
  const QStringList names{u"\u00c9lan"_qs,
                          "elan",
                          "ELAN",
                          "Eagle",
                          "Ezra",
                          u"stra\u00dfe"_qs,
                          "STRASSE",
                          "Strasse",
                          "a-b",
                          "ab",
                          "a b",
                          "a.b",
                          "A=B",
                          u"Zo\u00eb"_qs,
                          "zoe",
                          u"\U0001D538lpha"_qs,
                          u"\uE000x"_qs,
                          u"\uFFFDy"_qs,
                          "10",
                          "9",
                          "O'Brien",
                          "OBrien",
                          u"\u01C5emal"_qs,
                          u"\u03A3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2"_qs,
                          u"\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3"_qs,
                          "same",
                          "SAME",
                          "Same"};
  QString text;
  QStringList inFileOrder;
  for (int i = 0; i < 48'000; ++i) {
    const QString line =
        names[i % names.size()] + QStringLiteral(",x,,,,,%1").arg(5550000 + (i / names.size()) % 3);
    text += line + QLatin1String("\r\n");
    inFileOrder << ContactsImport::entryOf(line);
  }
  QVERIFY(ZpCaselessOrder::parts(text.size() / 40) > 1 || QThread::idealThreadCount() == 1);
  QStringList sorted = inFileOrder;
  ZpCaselessOrder::sort(sorted);
  QCOMPARE(ContactsStore::fromText(text).entries(), sorted);
}

void TestContactsImport::firstEntryWinsForEqualNames() {
  const ContactsStore two =
      ContactsStore::fromText(u"Doe,John,,,,,2222222\ndoe,john,,,,,1111111,3333333\n");
  QCOMPARE(two.size(), 2);
  const QStringList first{"Work:  1111111", "Home: 3333333"};
  QCOMPARE(two.numbersShown(0), first);
  QCOMPARE(two.numbersShown(1), first);
  QCOMPARE(two.numbersShown(2), QStringList());

  // A selected row finds the first entry of its name, also past other names between them.
  const ContactsStore five = ContactsStore::fromText(
      u"doe,JOHN,,,,,3\n,roe,,,,,5\nDo\u00e9,John,,,,,2\n,Roe,,,,,4\nDoe,John,,,,,1\n");
  QCOMPARE(five.entries(), QStringList({"Doe, John=Work:  1", u"Do\u00e9, John=Work:  2"_qs,
                                        "doe, JOHN=Work:  3", "Roe=Work:  4", "roe=Work:  5"}));
  QList<qsizetype> firsts;
  for (qsizetype row = 0; row < five.size(); ++row) firsts << five.firstOfName(row);
  QCOMPARE(firsts, (QList<qsizetype>{0, 1, 0, 3, 3}));
  QCOMPARE(five.numbersShown(2), QStringList{"Work:  1"});
  QCOMPARE(five.numbersShown(1), QStringList{"Work:  2"});

  // A name holding an "=" of its own stays whole, and its numbers are only numbers.
  const ContactsStore withEq = ContactsStore::fromText(u"Smith=Jones,Ann,,,,,2222222,,,,=3\n");
  QCOMPARE(withEq.size(), 1);
  QCOMPARE(withEq.name(0), QStringLiteral("Smith=Jones, Ann"));
  QCOMPARE(withEq.numbersShown(0), QStringList({"Work:  2222222", "Cell:    =3"}));
  // The numbers text is shown split at its commas, a quoted number's own one too.
  QCOMPARE(ContactsStore::fromText(u"\"Doe\",John,,,,,\"555,1234\"").numbersShown(0),
           QStringList({"Work:  555", "1234"}));
}

void TestContactsImport::lineEndsEncodingAndEmptyLines() {
  QTemporaryDir dir;
  const QString path = dir.filePath("zpContacts.csv");
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // CR, LF and CR LF ends, empty lines between, a Windows-1252 e-acute and euro sign.
  f.write("C,c,,,,,3\r\rA,a,,,,,1\n\nB\xe9\x80,b,,,,,2\r\n\r\nD,d,,,,,4");
  f.close();
  const ContactsStore store = ContactsStore::fromFile(path);
  QCOMPARE(store.entries(),
           QStringList({"A, a=Work:  1", QString::fromUtf8("B\u00e9\u20ac, b=Work:  2"),
                        "C, c=Work:  3", "D, d=Work:  4"}));
  QCOMPARE(store.name(1), QString::fromUtf8("B\u00e9\u20ac, b"));
  QVERIFY(ContactsStore::fromFile(dir.filePath("missing.csv")).isEmpty());

  // After a byte-order mark the file is UTF-8.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("\xEF\xBB\xBFZo\xC3\xAB,\xE2\x82\xAC,,,,,1\r\nAl,x,,,,,2\r\n");
  f.close();
  QCOMPARE(ContactsStore::fromFile(path).entries(),
           QStringList({"Al, x=Work:  2", QString::fromUtf8("Zo\u00eb, \u20ac=Work:  1")}));

  // Only the file's mark is taken off: a U+FEFF that begins a line is the name's own, in the
  // list read from the file as in the list of the file's text.
  const QByteArray marks(
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "Al,x,,,,,2\r\n\xEF\xBB\xBF"
      "Bo,y,,,,,3\r\n");
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(marks);
  f.close();
  const QStringList read = ContactsStore::fromFile(path).entries();
  QCOMPARE(read, ContactsStore::fromText(ZpText::decodeFile(marks)).entries());
  QCOMPARE(read, QStringList({QChar(0xFEFF) + QStringLiteral("Al, x=Work:  2"),
                              QChar(0xFEFF) + QStringLiteral("Bo, y=Work:  3")}));
}

// A long file is read and sorted in parts on several threads: no line lost or read twice
// where the parts meet (also inside a CR LF), and equal entries (the same but for letter case)
// in file order, across the parts.
void TestContactsImport::longFileReadInPartsAsInOne() {
  const char* ends[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
  const char* names[] = {"Smith", "smith", "SMITH", "Jones", "jones"};
  QString text;
  QStringList lines;
  for (int i = 0; i < 60'000; ++i) {
    const QString line =
        QStringLiteral("%1,Ann,,,,,%2").arg(QLatin1String(names[i % 5])).arg(5550000 + i % 7);
    lines << line;
    text += line + QLatin1String(ends[i % 4]);
  }
  QStringList expected;
  for (const QString& line : lines) expected << ContactsImport::entryOf(line);
  // The order of one plain stable sort (the collator's compare, which every backend gets right).
  QStringList sorted = expected;
  std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return ZpCaselessOrder::compare(a, b) < 0;
  });
  QVERIFY(ZpCaselessOrder::parts(text.size() / 40) > 1 || QThread::idealThreadCount() == 1);
  const ContactsStore store = ContactsStore::fromText(text);
  QCOMPARE(store.entries(), sorted);
  // Every row finds the first row of its name, whichever part the two were read in.
  QHash<QString, qsizetype> firstRow;
  for (qsizetype row = 0; row < store.size(); ++row) {
    const qsizetype first = firstRow.value(store.name(row).toCaseFolded(), row);
    firstRow.insert(store.name(row).toCaseFolded(), first);
    if (store.firstOfName(row) != first)
      QFAIL(qPrintable(QStringLiteral("row %1 goes to %2, not %3")
                           .arg(row)
                           .arg(store.firstOfName(row))
                           .arg(first)));
  }
  QCOMPARE(firstRow.size(), 2);
}

void TestContactsImport::binaryAndUnterminatedInput() {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes += char((i * 37) & 0xff);
  bytes += "\nZ,z,,,,,1234567";  // the file ends without a line end
  const QStringList entries = entriesOf(QString::fromLatin1(bytes.constData(), bytes.size()));
  QVERIFY(!entries.isEmpty());
  QVERIFY(entries.contains("Z, z=Work:  1234567"));

  // A single line of a few megabytes with a long name: read once, fields after 10 unread.
  QString longLine = QString(3'000'000, QLatin1Char('n')) + ",x,,,,,5551234567,";
  longLine += QString(1'000'000, QLatin1Char(','));
  const QStringList one = entriesOf(longLine);
  QCOMPARE(one.size(), 1);
  QVERIFY(one[0].endsWith(", x=Work:  (555) 123-4567"));
}

// The type-ahead reads only the start of a line: the same characters as the whole name, and
// the same answer where the first character alone tells.
void TestContactsImport::namePrefixIsTheNamesStart() {
  QByteArray bytes;
  for (const char* line :
       {"Doe,John,,,,,1", ",Cher,,,,,2", "\"Roe, Ann\",\"x\"\"y\",,,,,3", "\"\",Quoted empty,,,,,4",
        "Zo\xC3\xAB\xF0\x9F\x98\x80,\xC3\xA9,,,,,5", "Lo,,,,,,6", "NoComma,,,,,,7"})
    bytes += QByteArray(line) + "\r\n";
  for (const QByteArray& file : {bytes, "\xEF\xBB\xBF" + bytes}) {
    const ContactsStore store = ContactsStore::fromBytes(file);
    QCOMPARE(store.size(), 7);
    for (qsizetype row = 0; row < store.size(); ++row) {
      const QString name = store.name(row);
      for (qsizetype k = 0; k <= name.size() + 2; ++k) {
        QCOMPARE(store.namePrefix(row, k), name.left(k));
        for (const QString& typed :
             {name.left(k), name.left(k).toUpper(), QStringLiteral("q") + name.left(k)})
          QCOMPARE(store.nameStartsWith(row, typed), name.startsWith(typed, Qt::CaseInsensitive));
      }
    }
  }
}

QTEST_APPLESS_MAIN(TestContactsImport)
#include "tst_contactsimport.moc"
