#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ZpFullDisk.h"
#include "ZpTestFiles.h"
#include "common/ZpClock.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"

namespace {

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

const QDate kDay(2026, 12, 24);

void setDay(const QDate& day, const QTime& time = QTime(9, 0)) {
  ZpClock::setNow(QDateTime(day, time));
}

}  // namespace

// The daily copies of the record files, a restore, and the watch of the data directory,
// on real files in a temporary directory.
class TestBackups : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setDay(kDay);
  }
  void cleanup() { ZpClock::setNow(QDateTime()); }

  void copyBeforeTheFirstChangeOfADayOnly();
  void eighthDayDropsTheOldest();
  void failedCopyNeverStopsTheSave_data();
  void failedCopyNeverStopsTheSave();
  void restoreBringsBackTheExactBytes();
  void watchTellsOnlyOthersChanges();

 private:
  QString path(const QString& name) const { return m_dir->filePath(name); }
  QString copy(const QString& name) const { return path(QStringLiteral("backups/") + name); }
  QStringList backupFiles() const {
    return QDir(path(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden);
  }
  std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBackups::copyBeforeTheFirstChangeOfADayOnly() {
  TbfFlatFile reminders(path(QStringLiteral("REMINDERS")));
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  writeAll(path(QStringLiteral("zpContacts.csv")), "Name,Phone\r\n");
  auto folder = std::make_unique<ZpDataFolder>(m_dir->path());
  folder->attach(&reminders);
  folder->attach(&notes);

  // No file before the first change: nothing to keep.
  setDay(kDay.addDays(-1));
  reminders.WriteLines(QStringLiteral("a"), {QStringLiteral("1")});
  QVERIFY(backupFiles().isEmpty());
  const QByteArray evening = readAll(reminders.fileName());

  setDay(kDay);
  reminders.WriteLines(QStringLiteral("b"), {QStringLiteral("2")});
  QCOMPARE(readAll(copy("REMINDERS.2026-12-24.FXF")), evening);
  reminders.EraseRecord(QStringLiteral("a"));
  notes.WriteLines(QStringLiteral("n"), {QStringLiteral("x")});  // no notes file before
  QCOMPARE(readAll(copy("REMINDERS.2026-12-24.FXF")), evening);
  notes.WriteLines(QStringLiteral("m"), {QStringLiteral("y")});
  QCOMPARE(backupFiles(), QStringList{"REMINDERS.2026-12-24.FXF"});

  // A second start the same day finds the day's copy made.
  folder = std::make_unique<ZpDataFolder>(m_dir->path());
  folder->attach(&reminders);
  folder->attach(&notes);
  setDay(kDay, QTime(23, 59));
  reminders.WriteLines(QStringLiteral("c"), {QStringLiteral("3")});
  QCOMPARE(readAll(copy("REMINDERS.2026-12-24.FXF")), evening);

  const QByteArray endOfDay = readAll(reminders.fileName());
  const QByteArray notesEndOfDay = readAll(notes.fileName());
  setDay(kDay.addDays(1), QTime(0, 1));
  reminders.WriteLines(QStringLiteral("d"), {QStringLiteral("4")});
  notes.EraseRecord(QStringLiteral("n"));
  QCOMPARE(readAll(copy("REMINDERS.2026-12-25.FXF")), endOfDay);
  QCOMPARE(readAll(copy("NOTES.2026-12-25.FXF")), notesEndOfDay);

  folder->setBackupDays(0);
  setDay(kDay.addDays(2));
  reminders.WriteLines(QStringLiteral("e"), {QStringLiteral("5")});
  QCOMPARE(backupFiles(), (QStringList{"NOTES.2026-12-25.FXF", "REMINDERS.2026-12-24.FXF",
                                       "REMINDERS.2026-12-25.FXF"}));
}

void TestBackups::eighthDayDropsTheOldest() {
  TbfFlatFile reminders(path(QStringLiteral("REMINDERS")));
  ZpDataFolder folder(m_dir->path());
  folder.attach(&reminders);
  reminders.WriteLines(QStringLiteral("start"), {QStringLiteral("0")});
  // What a sync tool leaves in the folder is not a copy of ours, whatever its date.
  const QStringList strangers{"REMINDERS.2026-12-01.sync-conflict-20261201-101010-ABCDEFG.FXF",
                              ".syncthing.REMINDERS.2026-12-01.FXF.tmp",
                              "~REMINDERS.2026-12-01.FXF", "REMINDERS.2026-12-01.FXF.part",
                              "REMINDERS.2026-12-01 (conflicted copy 2026-12-02 101010).FXF"};
  QDir().mkpath(path(QStringLiteral("backups")));
  for (const QString& name : strangers) writeAll(copy(name), name.toUtf8());

  for (int day = 1; day <= 8; ++day) {
    setDay(kDay.addDays(day));
    reminders.WriteLines(QStringLiteral("day"), {QString::number(day)});
  }
  QStringList dates;
  for (const ZpBackupCopy& c : folder.backups().copies()) dates << c.date.toString(Qt::ISODate);
  QCOMPARE(dates, (QStringList{"2027-01-01", "2026-12-31", "2026-12-30", "2026-12-29", "2026-12-28",
                               "2026-12-27", "2026-12-26"}));
  QVERIFY(!QFile::exists(copy("REMINDERS.2026-12-25.FXF")));
  for (const QString& name : strangers) QCOMPARE(readAll(copy(name)), name.toUtf8());
}

void TestBackups::failedCopyNeverStopsTheSave_data() {
  QTest::addColumn<bool>("fullDisk");
  QTest::newRow("disk full") << true;
  QTest::newRow("backups is a file") << false;
}

void TestBackups::failedCopyNeverStopsTheSave() {
  QFETCH(bool, fullDisk);
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  notes.WriteLines(QStringLiteral("old"), {QString(4000, QLatin1Char('o'))});
  std::unique_ptr<ZpFullDisk> disk;
  if (fullDisk) {
    disk = std::make_unique<ZpFullDisk>(path(QStringLiteral("backups")));
    if (!disk->mounted()) QSKIP("no permission to mount a small file system here");
    disk->fill();
  } else {
    writeAll(path(QStringLiteral("backups")), "not a folder");
  }
  ZpDataFolder folder(m_dir->path());
  folder.attach(&notes);
  QSignalSpy failed(&folder, &ZpDataFolder::backupFailed);
  notes.WriteLines(QStringLiteral("new"), {QStringLiteral("saved")});
  notes.WriteLines(QStringLiteral("newer"), {QStringLiteral("saved too")});
  QVERIFY(notes.RecordExists(QStringLiteral("new")));
  QVERIFY(notes.RecordExists(QStringLiteral("newer")));
  QCOMPARE(failed.size(), 1);
  QCOMPARE(failed[0][0].toString(),
           fullDisk ? QStringLiteral("Backup of NOTES.FXF failed: the disk is full")
                    : QStringLiteral("Backup of NOTES.FXF failed: no backups folder"));
  if (fullDisk) QCOMPARE(backupFiles(), QStringList{"filler"});  // no partial copy
}

void TestBackups::restoreBringsBackTheExactBytes() {
  // Bytes the program would not write itself: a comment, Windows-1252, a bare LF, no
  // line end at the end.
  const QByteArray original("; kept\r\n[Caf\xe9]\r\n00=cr\xe8me\n[b]\r\n00=x");
  writeAll(path(QStringLiteral("NOTES.FXF")), original);
  ZpTestFiles::age(path(QStringLiteral("NOTES.FXF")));
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  ZpDataFolder folder(m_dir->path());
  folder.attach(&notes);
  notes.WriteLines(QStringLiteral("later"), {QStringLiteral("1")});
  setDay(kDay.addDays(1));
  notes.EraseRecord(QStringLiteral("b"));
  const QByteArray now = readAll(notes.fileName());

  const QList<ZpBackupCopy> before = folder.backups().copies(QStringLiteral("NOTES.FXF"));
  QCOMPARE(before.size(), 2);
  QCOMPARE(before.last().date, kDay);
  QSignalSpy changed(&folder, &ZpDataFolder::fileChanged);
  folder.restore(&notes, before.last());
  QCOMPARE(readAll(notes.fileName()), original);
  // What the restore replaced is a copy of its own, listed first.
  const QList<ZpBackupCopy> after = folder.backups().copies();
  QCOMPARE(after.size(), 3);
  QVERIFY(after.first().beforeRestore());
  QCOMPARE(after.first().time, QTime(9, 0));
  QCOMPARE(readAll(after.first().path), now);

  // A second restore within the same second keeps the first one's copy.
  folder.restore(&notes, after.first());
  QCOMPARE(readAll(notes.fileName()), now);
  QCOMPARE(folder.backups().copies().size(), 4);
  QCOMPARE(readAll(folder.backups().copies().first().path), original);

  // Without a copy of the file of now, nothing is brought back.
  QVERIFY(QDir(path(QStringLiteral("backups"))).removeRecursively());
  writeAll(path(QStringLiteral("backups")), "not a folder");
  QVERIFY_THROWS_EXCEPTION(TbfIoError, folder.restore(&notes, before.last()));
  QCOMPARE(readAll(notes.fileName()), now);
  QTest::qWait(ZpDataFolder::kSettleMs * 2);
  QCOMPARE(changed.size(), 0);  // its own restores are no news to the program
}

void TestBackups::watchTellsOnlyOthersChanges() {
  TbfFlatFile reminders(path(QStringLiteral("REMINDERS")));
  reminders.WriteLines(QStringLiteral("a"), {QStringLiteral("1")});
  ZpDataFolder folder(m_dir->path());
  folder.attach(&reminders);
  QSignalSpy changed(&folder, &ZpDataFolder::fileChanged);
  const int quiet = ZpDataFolder::kSettleMs * 3;

  // Its own change (which also makes the day's copy) is no news.
  reminders.WriteLines(QStringLiteral("b"), {QStringLiteral("2")});
  QTest::qWait(quiet);
  QCOMPARE(changed.size(), 0);

  // Another writer, replacing the file by a rename.
  TbfFlatFile other(path(QStringLiteral("REMINDERS")));
  other.WriteLines(QStringLiteral("c"), {QStringLiteral("3")});
  QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 1000);
  QCOMPARE(changed[0][0].toString(), reminders.fileName());

  // A sync tool writing into the file in place.
  {
    QFile f(reminders.fileName());
    QVERIFY(f.open(QIODevice::Append));
    f.write("[d]\r\n00=4\r\n");
  }
  QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 1000);

  // Another writer's change that the program's own save took in before it was looked at.
  other.WriteLines(QStringLiteral("e"), {QStringLiteral("5")});
  reminders.WriteLines(QStringLiteral("f"), {QStringLiteral("6")});
  QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, 1000);

  // A sync tool's files beside the data file are no change of it, and stay as they are.
  const QStringList strangers{"REMINDERS.sync-conflict-20261224-101010-ABCDEFG.FXF",
                              ".syncthing.REMINDERS.FXF.tmp", "~REMINDERS.FXF",
                              "REMINDERS.FXF.part", "REMINDERS (conflicted copy 2026-12-24).FXF"};
  for (const QString& name : strangers) writeAll(path(name), "[z]\r\n00=not ours\r\n");
  QFile::remove(path(QStringLiteral("~REMINDERS.FXF")));
  reminders.WriteLines(QStringLiteral("g"), {QStringLiteral("7")});
  QTest::qWait(quiet);
  QCOMPARE(changed.size(), 3);
  for (const QString& name : strangers)
    if (!name.startsWith(QLatin1Char('~')))
      QCOMPARE(readAll(path(name)), QByteArray("[z]\r\n00=not ours\r\n"));
  QVERIFY(!reminders.RecordExists(QStringLiteral("z")));
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
