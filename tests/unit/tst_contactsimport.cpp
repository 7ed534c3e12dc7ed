#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "common/ZpCaselessOrder.h"
#include "pages/contacts/core/ContactsImport.h"

// Lines of zpContacts.csv and the list entries they give.
class TestContactsImport : public QObject {
  Q_OBJECT
 private slots:
  // A language's collation, not the plain C order: accents sort beside their letters.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void entryOfLine_data();
  void entryOfLine();
  void formatNumber_data();
  void formatNumber();
  void sortsWithoutCaseAndKeepsEqualEntries();
  void firstEntryWinsForEqualNames();
  void lineEndsEncodingAndEmptyLines();
  void longFileReadInPartsAsInOne();
  void binaryAndUnterminatedInput();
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
  const QStringList entries = ContactsImport::entriesOf(
      u"zeta,a,,,,,1\nAlpha,b,,,,,2\nbeta,c,,,,,3\nalpha,b,,,,,2\nAlpha,b,,,,,2\n");
  QCOMPARE(entries, QStringList({"Alpha, b=Work:  2", "alpha, b=Work:  2", "Alpha, b=Work:  2",
                                 "beta, c=Work:  3", "zeta, a=Work:  1"}));
  QStringList accented{u"fig"_qs, u"\u00c9lan"_qs, u"Eagle"_qs, u"elan"_qs, u"ELAN"_qs, u"Ezra"_qs};
  ContactsImport::sortEntries(accented);
  QCOMPARE(accented, QStringList({u"Eagle"_qs, u"elan"_qs, u"ELAN"_qs, u"\u00c9lan"_qs, u"Ezra"_qs,
                                  u"fig"_qs}));
}

void TestContactsImport::firstEntryWinsForEqualNames() {
  const QStringList entries =
      ContactsImport::entriesOf(u"Doe,John,,,,,2222222\ndoe,john,,,,,1111111,3333333\n");
  QCOMPARE(entries.size(), 2);
  const QStringList first = ContactsImport::numbersOf(entries, ContactsImport::nameOf(entries[0]));
  QCOMPARE(ContactsImport::numbersOf(entries, ContactsImport::nameOf(entries[1])), first);
  QCOMPARE(first, QStringList({"Work:  1111111", "Home: 3333333"}));
  QCOMPARE(ContactsImport::numbersOf(entries, "Nobody"), QStringList());

  // A selected row finds the first entry of its name, also past other names between them.
  const QStringList names{"Doe, John", u"Do\u00e9, John"_qs, "doe, JOHN", "Roe", "roe"};
  QCOMPARE(ContactsImport::firstOfEqualNames(names), (QVector<qsizetype>{0, 1, 0, 3, 3}));
  QCOMPARE(ContactsImport::numbersAt(entries, 0), first);
  QCOMPARE(ContactsImport::numbersAt(entries, 1), QStringList{"Work:  2222222"});
  QCOMPARE(ContactsImport::numbersAt(entries, 2), QStringList());

  // A name holding an "=" of its own stays whole, and its numbers are only numbers.
  const QStringList withEq = ContactsImport::entriesOf(u"Smith=Jones,Ann,,,,,2222222,,,,=3\n");
  QCOMPARE(withEq.size(), 1);
  QCOMPARE(ContactsImport::nameOf(withEq[0]), QStringLiteral("Smith=Jones, Ann"));
  const QStringList numbers{"Work:  2222222", "Cell:    =3"};
  QCOMPARE(ContactsImport::numbersAt(withEq, 0), numbers);
  QCOMPARE(ContactsImport::numbersOf(withEq, "smith=jones, ann"), numbers);
}

void TestContactsImport::lineEndsEncodingAndEmptyLines() {
  QTemporaryDir dir;
  const QString path = dir.filePath("zpContacts.csv");
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // CR, LF and CR LF ends, empty lines between, a Windows-1252 e-acute and euro sign.
  f.write("C,c,,,,,3\r\rA,a,,,,,1\n\nB\xe9\x80,b,,,,,2\r\n\r\nD,d,,,,,4");
  f.close();
  QCOMPARE(ContactsImport::readFile(path),
           QStringList({"A, a=Work:  1", QString::fromUtf8("B\u00e9\u20ac, b=Work:  2"),
                        "C, c=Work:  3", "D, d=Work:  4"}));
  QCOMPARE(ContactsImport::readFile(dir.filePath("missing.csv")), QStringList());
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
  QCOMPARE(ContactsImport::entriesOf(text), sorted);
}

void TestContactsImport::binaryAndUnterminatedInput() {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes += char((i * 37) & 0xff);
  bytes += "\nZ,z,,,,,1234567";  // the file ends without a line end
  const QStringList entries =
      ContactsImport::entriesOf(QString::fromLatin1(bytes.constData(), bytes.size()));
  QVERIFY(!entries.isEmpty());
  QVERIFY(entries.contains("Z, z=Work:  1234567"));

  // A single line of a few megabytes with a long name: read once, fields after 10 unread.
  QString longLine = QString(3'000'000, QLatin1Char('n')) + ",x,,,,,5551234567,";
  longLine += QString(1'000'000, QLatin1Char(','));
  const QStringList one = ContactsImport::entriesOf(longLine);
  QCOMPARE(one.size(), 1);
  QVERIFY(one[0].endsWith(", x=Work:  (555) 123-4567"));
}

QTEST_APPLESS_MAIN(TestContactsImport)
#include "tst_contactsimport.moc"
