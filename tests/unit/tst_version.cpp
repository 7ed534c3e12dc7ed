#include <QtTest>

#include "common/ZpVersion.h"

// The short version shown in the title, the tray banner and the update check.
class TestVersion : public QObject {
  Q_OBJECT
 private slots:
  void shortVersion_data() {
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("shortVersion");
    QTest::newRow("2.1.0.0") << "2.1.0.0"
                             << "2.1";
    QTest::newRow("10.5.3.0") << "10.5.3.0"
                              << "10.5";
    QTest::newRow("no dot") << "7"
                            << "7";
    QTest::newRow("dot last") << "3."
                              << "3.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void shortVersion() {
    QFETCH(QString, fileVersion);
    QFETCH(QString, shortVersion);
    QCOMPARE(ZpVersion::ShortVersion(fileVersion), shortVersion);
  }
  void buildVersion() {
    const ZpVersion::Info info = ZpVersion::ReadVersionInfo();
    QCOMPARE(info.FileVersionText, QStringLiteral("2.1.0.0"));
    QVERIFY(info.LegalNoticeText.startsWith(QLatin1String("Copyright")));
    QCOMPARE(ZpVersion::ProductText(info.FileVersionText), QStringLiteral("Zorvik Pad v. 2.1"));
  }
};

QTEST_MAIN(TestVersion)
#include "tst_version.moc"
