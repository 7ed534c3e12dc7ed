// The daily copies in a folder that others can write (a shared or synced data folder): links
// and folders there, the names of copies, their modes, and a nearly full disk, on real files.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ZpFullDisk.h"
#include "ZpTestFiles.h"
#include "ZpTestLinks.h"
#include "common/ZpClock.h"
#include "storage/TbfFlatFile.h"
#include "storage/ZpDataFolder.h"

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

namespace {
const QDate kDay(2026, 12, 24);
const QString kTodaysCopy = QStringLiteral("NOTES.2026-12-24.FXF");
// The owner's, group's and others' bits, without the duplicate "user" ones.
constexpr int kModeBits = 0x7077;
}  // namespace

class TestCopySafety : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    ZpClock::setNow(QDateTime(kDay, QTime(9, 0)));
  }
  void cleanup() { ZpClock::setNow(QDateTime()); }

  void namesOfCopiesAreAsciiOnly_data();
  void namesOfCopiesAreAsciiOnly();
  void somethingInTheWayOfTodaysCopy_data();
  void somethingInTheWayOfTodaysCopy();
  void linksAmongTheCopiesAreNeitherListedNorRestored();
  void copiesAreNoMoreOpenThanTheirFile();
  void theSaveComesFirstOnANearlyFullDisk();

 private:
  QString path(const QString& name) const { return m_dir->filePath(name); }
  QString copy(const QString& name) const { return path(QStringLiteral("backups/") + name); }
  std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCopySafety::namesOfCopiesAreAsciiOnly_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("isCopy");
  QTest::newRow("daily") << "NOTES.2026-12-24.FXF" << true;
  QTest::newRow("before a restore, lower case") << "notes.2026-12-24.101010.fxf" << true;
  QTest::newRow("long s") << QString::fromUtf8("NOTEſ.2026-12-24.FXF") << false;
  QTest::newRow("Kelvin sign") << QString::fromUtf8("\u212A.2026-12-24.FXF") << false;
  QTest::newRow("Kelvin sign in the extension")
      << QString::fromUtf8("NOTES.2026-12-24.FX\u212A") << false;
  QTest::newRow("Arabic-Indic digits")
      << QString::fromUtf8("NOTES.\u0662\u0660\u0662\u0666-12-24.FXF") << false;
  QTest::newRow("fullwidth digits") << QString::fromUtf8("NOTES.２０２６-12-24.FXF") << false;
}

void TestCopySafety::namesOfCopiesAreAsciiOnly() {
  QFETCH(QString, name);
  QFETCH(bool, isCopy);
  QCOMPARE(ZpBackups::parse(name).has_value(), isCopy);
}

// A link named like today's copy never takes the data file's bytes to where it points, and a
// folder of that name does not silently stop the day's copy: the save goes on, the copy is
// said to have failed, once.
void TestCopySafety::somethingInTheWayOfTodaysCopy_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::newRow("dangling link") << "dangling link";
  QTest::newRow("link to a file") << "link";
  QTest::newRow("folder") << "folder";
}

void TestCopySafety::somethingInTheWayOfTodaysCopy() {
  QFETCH(QString, obstacle);
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  notes.WriteLines(QStringLiteral("secret"), {QStringLiteral("kept here")});
  QTemporaryDir outside;
  const QString target = outside.filePath(QStringLiteral("target"));
  if (obstacle == QLatin1String("link")) writeAll(target, "outside");
  QVERIFY(QDir().mkpath(path(QStringLiteral("backups"))));
  if (obstacle == QLatin1String("folder"))
    QVERIFY(QDir().mkpath(copy(kTodaysCopy)));
  else
    QVERIFY(QFile::link(target, copy(kTodaysCopy)));

  ZpDataFolder folder(m_dir->path());
  folder.attach(&notes);
  QSignalSpy failed(&folder, &ZpDataFolder::backupFailed);
  notes.WriteLines(QStringLiteral("new"), {QStringLiteral("1")});
  notes.WriteLines(QStringLiteral("newer"), {QStringLiteral("2")});
  QVERIFY(notes.RecordExists(QStringLiteral("newer")));
  QCOMPARE(QFile::exists(target), obstacle == QLatin1String("link"));
  if (QFile::exists(target)) QCOMPARE(readAll(target), QByteArray("outside"));
  // A Windows shortcut is a file like any other: taken for today's copy, as any file of
  // that name is.
  if (obstacle != QLatin1String("folder") && ZpTestLinks::kLinkIsPlainFile) {
    QCOMPARE(failed.size(), 0);
    QCOMPARE(folder.backups().copies().size(), 1);
    return;
  }
  QCOMPARE(failed.size(), 1);
  QVERIFY2(failed[0][0].toString().contains(kTodaysCopy), qPrintable(failed[0][0].toString()));
  QVERIFY(folder.backups().copies().isEmpty());
}

void TestCopySafety::linksAmongTheCopiesAreNeitherListedNorRestored() {
  QTemporaryDir outside;
  const QString secret = outside.filePath(QStringLiteral("secret.txt"));
  writeAll(secret, "[stolen]\r\n00=from outside\r\n");
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  notes.WriteLines(QStringLiteral("mine"), {QStringLiteral("1")});
  QVERIFY(QDir().mkpath(path(QStringLiteral("backups"))));
  QVERIFY(QFile::link(secret, copy(QStringLiteral("NOTES.2026-12-20.FXF"))));
  ZpDataFolder folder(m_dir->path());
  folder.attach(&notes);
  // A Windows shortcut is a file of its own bytes: listed, it never brings in its target's.
  if (ZpTestLinks::kLinkIsPlainFile) {
    QCOMPARE(folder.backups().copies().size(), 1);
    QVERIFY(!readAll(folder.backups().copies()[0].path).contains("from outside"));
  } else {
    QVERIFY(folder.backups().copies().isEmpty());
    QVERIFY(!folder.backups().hasDailyCopy(QStringLiteral("NOTES.FXF"), QDate(2026, 12, 20)));

    // Even named by hand, the link is not read.
    ZpBackupCopy linked = *ZpBackups::parse(QStringLiteral("NOTES.2026-12-20.FXF"));
    linked.path = copy(QStringLiteral("NOTES.2026-12-20.FXF"));
    QVERIFY_THROWS_EXCEPTION(TbfIoError, folder.restore(&notes, linked));
    QVERIFY(!notes.RecordExists(QStringLiteral("stolen")));
    QVERIFY(notes.RecordExists(QStringLiteral("mine")));
  }

  // A backups folder that is itself a link is not used either.
  QVERIFY(QDir(path(QStringLiteral("backups"))).removeRecursively());
  QVERIFY(QFile::link(outside.path(), path(QStringLiteral("backups"))));
  QSignalSpy failed(&folder, &ZpDataFolder::backupFailed);
  notes.WriteLines(QStringLiteral("day"), {QStringLiteral("2")});
  QCOMPARE(failed.size(), 1);
  QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"secret.txt"});
}

void TestCopySafety::copiesAreNoMoreOpenThanTheirFile() {
  ZP_SKIP_WITHOUT_FILE_MODES();
  const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const auto privateDir = privateFile | QFileDevice::ExeOwner;
  QVERIFY(QFile::setPermissions(m_dir->path(), privateDir));
  TbfFlatFile notes(path(QStringLiteral("NOTES")));
  notes.WriteLines(QStringLiteral("a"), {QStringLiteral("1")});
  QVERIFY(QFile::setPermissions(notes.fileName(), privateFile));
  ZpDataFolder folder(m_dir->path());
  folder.attach(&notes);
  notes.WriteLines(QStringLiteral("b"), {QStringLiteral("2")});
  QVERIFY(QFile::exists(copy(kTodaysCopy)));
  QCOMPARE(QFile::permissions(copy(kTodaysCopy)) & kModeBits, privateFile);
  QCOMPARE(QFile::permissions(path(QStringLiteral("backups"))) & kModeBits, privateDir);

  // A backups folder more open than the data folder is closed to what the data folder allows.
  QVERIFY(QFile::setPermissions(path(QStringLiteral("backups")),
                                privateDir | QFileDevice::ReadOther | QFileDevice::ExeOther));
  ZpClock::setNow(QDateTime(kDay.addDays(1), QTime(9, 0)));
  notes.WriteLines(QStringLiteral("c"), {QStringLiteral("3")});
  QCOMPARE(QFile::permissions(copy(QStringLiteral("NOTES.2026-12-25.FXF"))) & kModeBits,
           privateFile);
  QCOMPARE(QFile::permissions(path(QStringLiteral("backups"))) & kModeBits, privateDir);
}

// Room for the save but not for the copy as well: the save is made; the copy takes what is
// left after it.
void TestCopySafety::theSaveComesFirstOnANearlyFullDisk() {
  const ZpFullDisk disk(path(QStringLiteral("data")));
  if (!disk.mounted()) QSKIP("no permission to mount a small file system here");
  const QString data = path(QStringLiteral("data"));
  TbfFlatFile notes(data + QStringLiteral("/NOTES"));
  notes.WriteLines(QStringLiteral("old"), {QString(3000, QLatin1Char('o'))});  // one page
  QVERIFY(QDir().mkpath(data + QStringLiteral("/backups")));
  // Three pages left free: as much as the lock and the grown file need, not that and a copy
  // first.
  writeAll(data + QStringLiteral("/spare"), QByteArray(3 * 4096, 's'));
  disk.fill();
  QVERIFY(QFile::remove(data + QStringLiteral("/spare")));

  ZpDataFolder folder(data);
  folder.attach(&notes);
  QSignalSpy failed(&folder, &ZpDataFolder::backupFailed);
  notes.WriteLines(QStringLiteral("new"), {QString(4000, QLatin1Char('n'))});
  QVERIFY(notes.RecordExists(QStringLiteral("new")));
  QVERIFY(notes.RecordExists(QStringLiteral("old")));
  // The page the old file gave back holds its copy.
  QCOMPARE(failed.size(), 0);
  QVERIFY(readAll(data + QStringLiteral("/backups/") + kTodaysCopy).contains("00=ooo"));
}

QTEST_GUILESS_MAIN(TestCopySafety)
#include "tst_copysafety.moc"
