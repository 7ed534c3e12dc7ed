#include <QTemporaryDir>
#include <QTest>

#include "ZpTestFiles.h"
#include "ZpTestLinks.h"
#include "storage/ZpConflictCopies.h"

// The sync tools' conflict copies beside a record file, and what they hold that it lacks.
class TestConflictCopies : public QObject {
  Q_OBJECT
 private slots:
  void names_data();
  void names();
  void listedNewestFirstWithoutLinks();
  void recordsOnlyInTheCopy();
};

void TestConflictCopies::names_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<bool>("copy");
  QTest::newRow("Syncthing") << "NOTES.sync-conflict-20270102-130501-ABCDEF7.FXF" << true;
  QTest::newRow("Syncthing, data file in small letters")
      << "notes.sync-conflict-20270102-130501-ABCDEF7.fxf" << true;
  QTest::newRow("Dropbox") << "NOTES (Ann's conflicted copy 2027-01-02).FXF" << true;
  QTest::newRow("Dropbox, second one")
      << "NOTES (Ann's conflicted copy 2027-01-02) (1).FXF" << true;
  QTest::newRow("Nextcloud, ownCloud") << "NOTES (conflicted copy 2027-01-02 130501).FXF" << true;
  QTest::newRow("Nextcloud, newer") << "NOTES (conflict 2027-01-02 130501).FXF" << true;
  QTest::newRow("Seafile") << "NOTES (SFConflict ann@example.org 2027-01-02-13-05-01).FXF" << true;
  QTest::newRow("older ownCloud") << "NOTES_conflict-20270102-130501.FXF" << true;
  QTest::newRow("OneDrive") << "NOTES-DESKTOP-4F2A9B.FXF" << true;
  QTest::newRow("the file itself") << "NOTES.FXF" << false;
  QTest::newRow("another file's copy")
      << "REMINDERS.sync-conflict-20270102-130501-ABCDEF7.FXF" << false;
  QTest::newRow("its lock") << "NOTES.FXF.lock" << false;
  QTest::newRow("Syncthing's temporary file") << ".syncthing.NOTES.FXF.tmp" << false;
  QTest::newRow("a daily copy's name") << "NOTES.2027-01-02.FXF" << false;
  QTest::newRow("long s for s") << QString::fromUtf8(
                                       "NOTES.\u017Fync-conflict-20270102-130501-ABCDEF7.FXF")
                                << false;
  QTest::newRow("Kelvin sign for K") << QString::fromUtf8("NOTES-DES\u212ATOP.FXF") << false;
}

void TestConflictCopies::names() {
  QFETCH(QString, fileName);
  QFETCH(bool, copy);
  QCOMPARE(ZpConflictCopies::isCopyOf(fileName, QStringLiteral("NOTES.FXF")), copy);
}

void TestConflictCopies::listedNewestFirstWithoutLinks() {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("NOTES.FXF"));
  ZpTestFiles::writeAll(data, "[a]\r\n00=1\r\n");
  const QString older = dir.filePath(QStringLiteral("NOTES (conflict 2027-01-01 100000).FXF"));
  const QString newer =
      dir.filePath(QStringLiteral("NOTES.sync-conflict-20270102-130501-ABCDEF7.FXF"));
  ZpTestFiles::writeAll(older, "[b]\r\n00=2\r\n");
  ZpTestFiles::writeAll(newer, "[c]\r\n00=3\r\n");
  QFile old(older);
  QVERIFY(old.open(QIODevice::ReadWrite));
  QVERIFY(
      old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  old.close();
  // A link named like a copy would bring an outside file in.
  QVERIFY(QFile::link(QStringLiteral("/etc/hostname"),
                      dir.filePath(QStringLiteral("NOTES-LINKED.FXF"))));
  QList<ZpConflictCopy> copies = ZpConflictCopies::of(data);
  // A Windows shortcut is a file of its own bytes, listed as any other.
  const qsizetype shortcuts = copies.removeIf(
      [](const ZpConflictCopy& c) { return c.path.endsWith(QStringLiteral("NOTES-LINKED.FXF")); });
  QCOMPARE(shortcuts, ZpTestLinks::kLinkIsPlainFile ? 1 : 0);
  QCOMPARE(copies.size(), 2);
  QCOMPARE(copies[0].path, newer);
  QCOMPARE(copies[1].path, older);
}

void TestConflictCopies::recordsOnlyInTheCopy() {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("NOTES.FXF"));
  const QString copy =
      dir.filePath(QStringLiteral("NOTES.sync-conflict-20270102-130501-ABCDEF7.FXF"));
  ZpTestFiles::writeAll(data, "[Apple]\r\n00=theirs\r\n[Pear]\r\n00=green\r\n");
  ZpTestFiles::writeAll(copy, "[Apple]\r\n00=mine\r\n[pear]\r\n00=green\r\n[Zebra]\r\n00=z\r\n");
  const ZpConflictCopies::Difference d = ZpConflictCopies::compare(copy, data);
  QCOMPARE(d.missing, QStringList{"Zebra"});
  QCOMPARE(d.other, QStringList{"Apple"});
  QVERIFY(ZpConflictCopies::compare(data, data).isEmpty());
}

QTEST_GUILESS_MAIN(TestConflictCopies)
#include "tst_conflictcopies.moc"
