#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include "ZpFullDisk.h"
#include "ZpTestFiles.h"
#include "ZpTestLinks.h"
#include "storage/TbfFlatFile.h"

namespace {

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

QStringList numbered(const QString& prefix, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << prefix + QString::number(i);
  return out;
}

// The child of the crash test: saves one of two versions of a record, over and over.
int saveLoop(const QString& path) {
  TbfFlatFile file(path);
  file.WriteLines(QStringLiteral("other"), numbered(QStringLiteral("keep "), 30));
  QTextStream(stdout) << "saving" << Qt::endl;
  const QStringList names{QStringLiteral("day")};
  for (int round = 0;; ++round) {
    const QString version = (round % 2) ? QStringLiteral("new ") : QStringLiteral("old ");
    file.ReplaceRecords(names, QStringLiteral("day"), numbered(version, 20 + round % 2));
  }
}

// A child of the sharing test: saves records of its own, one after the other, for a while;
// prints how many.
int saveRecords(const QString& path, const QString& prefix, int ms) {
  TbfFlatFile file(path);
  QElapsedTimer t;
  t.start();
  int n = 0;
  for (; !t.hasExpired(ms); ++n) file.WriteLines(prefix + QString::number(n), {prefix});
  QTextStream(stdout) << n << Qt::endl;
  return 0;
}

// A child that takes a file's lock and keeps it until it is killed.
int holdLock(const QString& path) {
  QLockFile lock(TbfFlatFile::lockFileName(TbfFlatFile::fxfName(path)));
  if (!lock.lock()) return 1;
  QTextStream(stdout) << "locked" << Qt::endl;
  for (;;) QThread::sleep(1);
}

}  // namespace

void age(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(
      f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

class TestFlatFile : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(m_dir.isValid()); }

  void edgeCases_data();
  void fileBeingWrittenIsNotRewritten();
  void edgeCases();
  void fileNameRule_data();
  void fileNameRule();
  void fileInOtherLetterCase_data();
  void fileInOtherLetterCase();
  void recordNames();
  void fileSizeK();
  void oneReadingPerScope();
  void readingKeptWhileTheFileStays();
  void refusedWrites();
  void hugeAndBinaryFiles();
  void killedWhileSaving();
  void twoProcessesSavingLoseNothing();
  void abandonedLocks_data();
  void abandonedLocks();
  void thingsInTheWayOfTheLock_data();
  void thingsInTheWayOfTheLock();

 private:
  QTemporaryDir m_dir;
};

// Each row: the file before (null: no file), one operation, then what a read of `name`
// yields (the target list starts as {"untouched"}) and, when given, the file's bytes after.
void TestFlatFile::edgeCases_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QString>("op");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QStringList>("read");
  QTest::addColumn<QByteArray>("after");
  const QStringList untouched{QStringLiteral("untouched")};
  const QByteArray any;

  QTest::newRow("values trimmed, one pair of quotes off, '=' kept")
      << QByteArray(
             "[d]\r\n00=  a b \t\r\n01=\"quoted\"\r\n02='single'\r\n03=\"mixed'\r\n"
             "04=x=y=z\r\n05=\r\n06=\"\"two\"\"\r\n")
      << "" << QStringList() << "d"
      << QStringList{"a b", "quoted", "single", "\"mixed'", "x=y=z", "", "\"two\""} << any;
  QTest::newRow("gap reads as an empty line")
      << QByteArray("[d]\r\n00=a\r\n02=c\r\n") << "" << QStringList() << "d" << QStringList{"a", ""}
      << any;
  QTest::newRow("section without keys is no record")
      << QByteArray("[d]\r\n\r\n[e]\r\n00=x\r\n") << "" << QStringList() << "d" << untouched << any;
  QTest::newRow("missing record leaves the list")
      << QByteArray("[e]\r\n00=x\r\n") << "" << QStringList() << "d" << untouched << any;
  QTest::newRow("names and keys without case or blanks")
      << QByteArray("[ Apple ]\r\n 00 = x\r\n") << "" << QStringList() << "aPPLE"
      << QStringList{"x"} << any;
  QTest::newRow("file from Windows: blank lines, LF, comments")
      << QByteArray("[a]\r\n00=1\r\n\r\n; note\r\n[d]\n00=v\n\n01=w\r\n\r\n") << "" << QStringList()
      << "d" << QStringList{"v", "w"} << any;
  QTest::newRow("section twice: the first one counts")
      << QByteArray("[d]\r\n00=first\r\n[D]\r\n00=second\r\n01=x\r\n") << "" << QStringList() << "d"
      << QStringList{"first"} << any;
  QTest::newRow("lines without '=' and text before the first section")
      << QByteArray("junk\r\n00=pre\r\n[d]\r\nnoeq\r\n00=a\r\n[broken\r\n") << "" << QStringList()
      << "d" << QStringList{"a", "", ""} << any;
  QTest::newRow("header after blanks, a '[' line without ']' inside the record")
      << QByteArray("[e]\r\n00=x\r\n \t[d]\r\n00=a\r\n[x\r\n01=b\r\n[f]\r\n00=y\r\n") << ""
      << QStringList() << "d" << QStringList{"a", "b", ""} << any;
  QTest::newRow("Windows-1252 on disk") << QByteArray("[d]\r\n00=caf\xe9 \x80\r\n") << ""
                                        << QStringList() << "d" << QStringList{"café €"} << any;
  QTest::newRow("UTF-8 with byte-order mark")
      << QByteArray("\xEF\xBB\xBF[d]\r\n00=\xD0\x96 \xE2\x82\xAC\r\n") << "" << QStringList() << "d"
      << QStringList{"Ж €"} << any;

  QTest::newRow("first write creates the file")
      << QByteArray() << "write" << QStringList{"Vet at 10", ""} << "09/22/2008"
      << QStringList{"Vet at 10", ""} << QByteArray("[09/22/2008]\r\n00=Vet at 10\r\n01=\r\n");
  QTest::newRow("value written exactly as given")
      << QByteArray() << "write" << QStringList{"  spaced\t", "\"q\""} << "d"
      << QStringList{"spaced", "q"} << QByteArray("[d]\r\n00=  spaced\t\r\n01=\"q\"\r\n");
  QTest::newRow("in place, new keys at the end of their section, new section at the end")
      << QByteArray("[a]\r\n00=1\r\n\r\n[b]\r\n00=x\r\n") << "write" << QStringList{"one", "two"}
      << "A" << QStringList{"one", "two"}
      << QByteArray("[a]\r\n00=one\r\n01=two\r\n\r\n[b]\r\n00=x\r\n");
  QTest::newRow("new section goes last")
      << QByteArray("[a]\r\n00=1\r\n") << "write" << QStringList{"z"} << "b" << QStringList{"z"}
      << QByteArray("[a]\r\n00=1\r\n[b]\r\n00=z\r\n");
  QTest::newRow("three over five without erasing keeps 03 and 04")
      << QByteArray("[d]\r\n00=a\r\n01=b\r\n02=c\r\n03=d\r\n04=e\r\n") << "write"
      << QStringList{"x", "y", "z"} << "d" << QStringList{"x", "y", "z", "d", "e"} << any;
  QTest::newRow("replace leaves exactly the new lines")
      << QByteArray("[d]\r\n00=a\r\n01=b\r\n02=c\r\n03=d\r\n04=e\r\n[k]\r\n00=k\r\n") << "replace"
      << QStringList{"x", "y", "z"} << "D" << QStringList{"x", "y", "z"}
      << QByteArray("[k]\r\n00=k\r\n[D]\r\n00=x\r\n01=y\r\n02=z\r\n");
  QTest::newRow("100 lines and more")
      << QByteArray() << "write" << numbered("l", 102) << "d" << numbered("l", 102) << any;
  QTest::newRow("character outside Windows-1252 writes UTF-8 with a mark")
      << QByteArray("[d]\r\n00=caf\xe9\r\n") << "write" << QStringList{"café", "Ж"} << "d"
      << QStringList{"café", "Ж"}
      << QByteArray("\xEF\xBB\xBF[d]\r\n00=caf\xC3\xA9\r\n01=\xD0\x96\r\n");
  QTest::newRow("erase removes every section of the name")
      << QByteArray("[d]\r\n00=1\r\n\r\n[k]\r\n00=k\r\n[D]\r\n00=2\r\n") << "erase" << QStringList()
      << "d" << untouched << QByteArray("[k]\r\n00=k\r\n");
  QTest::newRow("erase of a missing record changes nothing")
      << QByteArray("[k]\r\n00=k") << "erase" << QStringList() << "d" << untouched
      << QByteArray("[k]\r\n00=k");
  QTest::newRow("replace with no lines only erases")
      << QByteArray("[d]\r\n00=1\r\n[k]\r\n00=k\r\n") << "replace" << QStringList() << "d"
      << untouched << QByteArray("[k]\r\n00=k\r\n");
}

// Another program writes the file in place and has got half way: a change in that gap would
// write back the half and lose the rest.
void TestFlatFile::fileBeingWrittenIsNotRewritten() {
  const QString path = m_dir.filePath(QStringLiteral("half.FXF"));
  const QByteArray half = "[Apple]\r\n00=red\r\n[Bana";
  writeAll(path, half);
  TbfFlatFile file(path);
  QVERIFY_THROWS_EXCEPTION(TbfWriteError, file.WriteLines(QStringLiteral("Pear"), {"green"}));
  QCOMPARE(ZpTestFiles::readAll(path), half);
  // Left like that for a while, it is a file without a last line end, and changes.
  ZpTestFiles::age(path);
  file.WriteLines(QStringLiteral("Pear"), {"green"});
  QStringList lines;
  file.ReadLines(QStringLiteral("Pear"), lines);
  QCOMPARE(lines, QStringList{"green"});
}

void TestFlatFile::edgeCases() {
  QFETCH(QByteArray, before);
  QFETCH(QString, op);
  QFETCH(QStringList, lines);
  QFETCH(QString, name);
  QFETCH(QStringList, read);
  QFETCH(QByteArray, after);

  const QString path = m_dir.filePath(QStringLiteral("edge.FXF"));
  QFile::remove(path);
  if (!before.isNull()) {
    writeAll(path, before);
    ZpTestFiles::age(path);
  }
  TbfFlatFile file(m_dir.filePath(QStringLiteral("edge")));
  QCOMPARE(file.fileName(), path);

  if (op == QLatin1String("write")) file.WriteLines(name, lines);
  if (op == QLatin1String("replace")) file.ReplaceRecords({name}, name, lines);
  if (op == QLatin1String("erase")) file.EraseRecord(name);

  QStringList got{QStringLiteral("untouched")};
  file.ReadLines(name, got);
  QCOMPARE(got, read);
  const bool exists = read != QStringList{QStringLiteral("untouched")};
  QCOMPARE(file.RecordExists(name), exists);
  QCOMPARE(file.LineCount(name), exists ? int(read.size()) : 0);
  {
    // The same from one reading of the whole file.
    const TbfFlatFile::ReadScope once;
    QStringList shared{QStringLiteral("untouched")};
    file.ReadLines(name, shared);
    QCOMPARE(shared, read);
    QCOMPARE(file.LineCount(name), exists ? int(read.size()) : 0);
  }
  if (!after.isNull()) QCOMPARE(readAll(path), after);
  if (before.isNull() && !exists) QVERIFY(!QFile::exists(path));
}

void TestFlatFile::fileNameRule_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("used");
  QTest::newRow("no extension") << "C:\\Data\\REMINDERS"
                                << "C:\\Data\\REMINDERS.FXF";
  QTest::newRow("unix path") << "/home/u/Zorvik Pad/NOTES"
                             << "/home/u/Zorvik Pad/NOTES.FXF";
  QTest::newRow("extension replaced") << "notes.txt"
                                      << "notes.FXF";
  QTest::newRow("cut at the first place of the extension") << "a.txt.txt"
                                                           << "a.FXF";
  QTest::newRow("dot in a directory only") << "/data.d/REMINDERS"
                                           << "/data.d/REMINDERS.FXF";
  QTest::newRow("extension text in the directory") << "/x.txt/notes.txt"
                                                   << "/x.txt/notes.FXF";
  QTest::newRow("already FXF") << "/d/REMINDERS.FXF"
                               << "/d/REMINDERS.FXF";
}

void TestFlatFile::fileNameRule() {
  QFETCH(QString, given);
  QFETCH(QString, used);
  QCOMPARE(TbfFlatFile(given).fileName(), used);
}

// Each row: the files in the folder before (each holding the record "old"), and the one the
// store of REMINDERS then reads and writes; no other file appears.
void TestFlatFile::fileInOtherLetterCase_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("used");
  QTest::newRow("none: the own spelling") << QStringList() << "REMINDERS.FXF";
  QTest::newRow("from Windows") << QStringList{"Reminders.fxf"} << "Reminders.fxf";
  QTest::newRow("the own spelling first")
      << QStringList{"reminders.fxf", "REMINDERS.FXF"} << "REMINDERS.FXF";
  QTest::newRow("else upper case first")
      << QStringList{"reminders.fxf", "Reminders.FXF"} << "Reminders.FXF";
}

void TestFlatFile::fileInOtherLetterCase() {
  QFETCH(QStringList, files);
  QFETCH(QString, used);
  QTemporaryDir dir;
  // Windows' file systems ignore letter case: one name stands for every spelling, so the
  // file is found under the own spelling, and a folder cannot hold two spellings.
  writeAll(dir.filePath(QStringLiteral("probe")), "");
  const bool caseless = QFile::exists(dir.filePath(QStringLiteral("PROBE")));
  QVERIFY(QFile::remove(dir.filePath(QStringLiteral("probe"))));
  if (caseless && files.size() > 1) QSKIP("this file system holds one file for both spellings");
  for (const QString& f : files) writeAll(dir.filePath(f), "[old]\r\n00=" + f.toUtf8() + "\r\n");
  TbfFlatFile file(dir.filePath(QStringLiteral("REMINDERS")));
  QCOMPARE(file.fileName().compare(dir.filePath(used),
                                   caseless ? Qt::CaseInsensitive : Qt::CaseSensitive),
           0);
  QStringList lines;
  file.ReadLines(QStringLiteral("old"), lines);
  QCOMPARE(lines, files.isEmpty() ? QStringList() : QStringList{used});
  file.WriteLines(QStringLiteral("new"), {QStringLiteral("x")});
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qMax<qsizetype>(files.size(), 1));
  QVERIFY(TbfFlatFile(dir.filePath(QStringLiteral("reminders"))).RecordExists("new"));
}

void TestFlatFile::recordNames() {
  const QString path = m_dir.filePath(QStringLiteral("names.FXF"));
  writeAll(path,
           "00=pre\r\n[b]\r\n00=1\r\n[empty]\r\n[a]\r\n00=1\r\n[B]\r\n00=2\r\n[]\r\n00=x\r\n"
           "[c]\r\n00=3\r\n");
  TbfFlatFile file(m_dir.filePath(QStringLiteral("names")));
  QStringList names{QStringLiteral("stale")};
  file.ReadRecordNames(names);
  QCOMPARE(names, (QStringList{"b", "a", "c"}));

  TbfFlatFile none(m_dir.filePath(QStringLiteral("absent")));
  none.ReadRecordNames(names);
  QVERIFY(names.isEmpty());
  QVERIFY(!none.RecordExists(QStringLiteral("a")));
}

void TestFlatFile::fileSizeK() {
  const QString path = m_dir.filePath(QStringLiteral("size.FXF"));
  QCOMPARE(TbfFlatFile::FileSizeK(path), 0);
  writeAll(path, QByteArray(55999, 'x'));
  QCOMPARE(TbfFlatFile::FileSizeK(path), 55);
  writeAll(path, QByteArray(56000, 'x'));
  QCOMPARE(TbfFlatFile::FileSizeK(path), 56);
  QDir(m_dir.path()).mkdir(QStringLiteral("dir.FXF"));
  QVERIFY_THROWS_EXCEPTION(TbfIoError, TbfFlatFile::FileSizeK(m_dir.filePath("dir.FXF")));
}

// Within a scope a file is read once; its own changes and another program's are still seen.
void TestFlatFile::oneReadingPerScope() {
  const QString path = m_dir.filePath(QStringLiteral("scope.FXF"));
  writeAll(path, "[a]\r\n00=1\r\n[b]\r\n00=2\r\n");
  TbfFlatFile file(m_dir.filePath(QStringLiteral("scope")));
  TbfFlatFile same(path);
  QStringList lines, names;
  int reads = TbfFlatFile::ReadCount();
  file.ReadLines(QStringLiteral("a"), lines);
  QVERIFY(file.RecordExists(QStringLiteral("b")));
  // No scope, the file just written: each operation reads it to check its bytes.
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 2);

  {
    const TbfFlatFile::ReadScope outer;
    reads = TbfFlatFile::ReadCount();
    {
      const TbfFlatFile::ReadScope inner;
      file.ReadRecordNames(names);
      same.ReadLines(QStringLiteral("b"), lines);
    }
    QVERIFY(file.RecordExists(QStringLiteral("a")));
    QCOMPARE(names, (QStringList{"a", "b"}));
    QCOMPARE(lines, QStringList{"2"});
    QCOMPARE(TbfFlatFile::ReadCount() - reads, 1);

    // A change reads the file afresh, and what it wrote is what the next reads see.
    file.ReplaceRecords({QStringLiteral("a")}, QStringLiteral("c"), {QStringLiteral("3")});
    same.ReadRecordNames(names);
    QCOMPARE(names, (QStringList{"b", "c"}));
    QCOMPARE(TbfFlatFile::ReadCount() - reads, 2);

    // Another program's change (told by its size or time) is read again.
    writeAll(path, "[d]\r\n00=4\r\n00=much longer\r\n");
    file.ReadRecordNames(names);
    QCOMPARE(names, QStringList{"d"});
    QCOMPARE(TbfFlatFile::ReadCount() - reads, 3);
  }
  reads = TbfFlatFile::ReadCount();
  QVERIFY(file.RecordExists(QStringLiteral("d")));
  QVERIFY(file.RecordExists(QStringLiteral("d")));
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 2);
}

// Outside a scope a reading is kept while the file stays as it was. Another program's rewrite
// of the same size is seen however soon it follows the reading, in place or by a rename, and
// later also when it sets the file's time back, as a sync tool does.
void TestFlatFile::readingKeptWhileTheFileStays() {
  const QString path = m_dir.filePath(QStringLiteral("kept.FXF"));
  writeAll(path, "[a]\r\n00=1\r\n[b]\r\n00=x\r\n");
  TbfFlatFile file(path);
  QStringList lines;
  auto lineOfA = [&] {
    file.ReadLines(QStringLiteral("a"), lines);
    return lines.value(0);
  };
  auto renameOver = [&](const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".new");
    writeAll(temporary, bytes);
    QVERIFY(QFile::remove(path) && QFile::rename(temporary, path));
  };
  QCOMPARE(lineOfA(), QStringLiteral("1"));
  writeAll(path, "[a]\r\n00=2\r\n[b]\r\n00=x\r\n");
  QCOMPARE(lineOfA(), QStringLiteral("2"));
  renameOver("[a]\r\n00=3\r\n[b]\r\n00=x\r\n");
  QCOMPARE(lineOfA(), QStringLiteral("3"));

  // Past a tick of any file system's clock the stamp alone tells.
  QThread::msleep(3100);
  QCOMPARE(lineOfA(), QStringLiteral("3"));
  int reads = TbfFlatFile::ReadCount();
  QStringList names;
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(lineOfA(), QStringLiteral("3"));
    file.ReadRecordNames(names);
    QVERIFY(file.RecordExists(QStringLiteral("b")));
  }
  QCOMPARE(names, (QStringList{"a", "b"}));
  QCOMPARE(TbfFlatFile::ReadCount() - reads, 0);

  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  const QDateTime time = f.fileTime(QFileDevice::FileModificationTime);
  f.seek(8);
  f.write("4");
  f.setFileTime(time, QFileDevice::FileModificationTime);
  f.close();
  QCOMPARE(lineOfA(), QStringLiteral("4"));
  QThread::msleep(3100);
  QCOMPARE(lineOfA(), QStringLiteral("4"));
  renameOver("[a]\r\n00=5\r\n[b]\r\n00=x\r\n");
  QCOMPARE(lineOfA(), QStringLiteral("5"));
}

void TestFlatFile::refusedWrites() {
  const QString missingDir = m_dir.filePath(QStringLiteral("no/such/dir/REMINDERS"));
  TbfFlatFile file(missingDir);
  try {
    file.WriteLines(QStringLiteral("d"), {QStringLiteral("x")});
    QFAIL("write into a missing directory succeeded");
  } catch (const TbfWriteError& e) {
    QCOMPARE(e.message(),
             QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(missingDir + ".FXF"));
    QCOMPARE(QString::fromStdString(e.what()), e.message());
  }
  QVERIFY_THROWS_EXCEPTION(TbfWriteError,
                           file.ReplaceRecords({QStringLiteral("d")}, "d", {QStringLiteral("x")}));
  file.EraseRecord(QStringLiteral("d"));  // nothing to erase: nothing to write

  // A file that exists but cannot be read is never overwritten.
  QDir(m_dir.path()).mkdir(QStringLiteral("blocked.FXF"));
  TbfFlatFile blocked(m_dir.filePath(QStringLiteral("blocked")));
  QVERIFY_THROWS_EXCEPTION(TbfWriteError, blocked.WriteLines("d", {QStringLiteral("x")}));
  QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("blocked.FXF"))).isDir());

  // A full disk refuses the save, and the file stays as it was.
  const ZpFullDisk disk(m_dir.filePath(QStringLiteral("full")));
  if (!disk.mounted()) QSKIP("no permission to mount a small file system here");
  TbfFlatFile onFullDisk(m_dir.filePath(QStringLiteral("full/NOTES")));
  onFullDisk.WriteLines(QStringLiteral("kept"), numbered(QStringLiteral("line "), 300));
  const QByteArray kept = readAll(onFullDisk.fileName());
  disk.fill();
  QVERIFY_THROWS_EXCEPTION(TbfWriteError,
                           onFullDisk.WriteLines(QStringLiteral("more"), {QStringLiteral("x")}));
  QCOMPARE(readAll(onFullDisk.fileName()), kept);
}

void TestFlatFile::hugeAndBinaryFiles() {
  const QString path = m_dir.filePath(QStringLiteral("huge.FXF"));
  QByteArray bytes;
  QRandomGenerator rng(7);
  for (int i = 0; bytes.size() < 10 * 1000 * 1000; ++i) {
    bytes += "[r" + QByteArray::number(i) + "]\r\n00=line\r\n";
    QByteArray noise(200, '\0');
    for (char& c : noise) c = char(rng.bounded(256));
    bytes += noise + "\r\n";
  }
  bytes += "[last]\r\n00=end\r\n";
  writeAll(path, bytes);
  TbfFlatFile file(m_dir.filePath(QStringLiteral("huge")));
  QStringList names;
  file.ReadRecordNames(names);
  QVERIFY(names.size() > 40000);
  QCOMPARE(names.last(), QStringLiteral("last"));
  QStringList lines;
  file.ReadLines(QStringLiteral("last"), lines);
  QCOMPARE(lines, QStringList{QStringLiteral("end")});
  file.WriteLines(QStringLiteral("added"), {QStringLiteral("x")});
  QVERIFY(file.RecordExists(QStringLiteral("added")));
  QVERIFY(file.RecordExists(QStringLiteral("r0")));
}

void TestFlatFile::killedWhileSaving() {
  const QString base = m_dir.filePath(QStringLiteral("crash"));
  TbfFlatFile file(base);
  QRandomGenerator rng(QRandomGenerator::global()->generate());
  int sawOld = 0, sawNew = 0;
  for (int run = 0; run < 25; ++run) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), base});
    // The kill comes a while into the saves: a start can take longer than that (under Wine).
    QVERIFY(child.waitForReadyRead(10000));
    QTest::qWait(int(rng.bounded(20, 120)));
    child.kill();
    QVERIFY(child.waitForFinished());

    if (!file.RecordExists(QStringLiteral("day"))) {
      QVERIFY2(!QFile::exists(base + ".FXF") || file.RecordExists("other"),
               "killed before the first save, yet the file is damaged");
      continue;
    }
    QStringList other;
    file.ReadLines(QStringLiteral("other"), other);
    QCOMPARE(other, numbered(QStringLiteral("keep "), 30));
    QStringList day;
    file.ReadLines(QStringLiteral("day"), day);
    if (day == numbered(QStringLiteral("old "), 20)) {
      ++sawOld;
    } else {
      QCOMPARE(day, numbered(QStringLiteral("new "), 21));
      ++sawNew;
    }
  }
  qInfo("old %d, new %d", sawOld, sawNew);
  QVERIFY(sawOld + sawNew > 0);
}

// Two instances (or two computers on a network folder) save different records of one file
// at the same moments: each save re-reads the file under the lock, so none replaces the
// other's record with its older copy of the file.
void TestFlatFile::twoProcessesSavingLoseNothing() {
  const QString base = m_dir.filePath(QStringLiteral("shared"));
  TbfFlatFile(base).WriteLines(QStringLiteral("before"), {QStringLiteral("kept")});
  QProcess a, b;
  for (auto [child, prefix] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
    child->start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--save-records"), base, QLatin1String(prefix), QStringLiteral("3000")});
    QVERIFY(child->waitForStarted());
  }
  QVERIFY(a.waitForFinished(30000) && b.waitForFinished(30000));
  QCOMPARE(a.exitCode() + b.exitCode(), 0);
  const int na = a.readAllStandardOutput().trimmed().toInt();
  const int nb = b.readAllStandardOutput().trimmed().toInt();
  qInfo("saved %d + %d records", na, nb);
  QVERIFY(na > 10 && nb > 10);

  QStringList names;
  TbfFlatFile(base).ReadRecordNames(names);
  QStringList missing;
  for (auto [prefix, n] : {std::pair{"a", na}, std::pair{"b", nb}})
    for (int i = 0; i < n; ++i)
      if (!names.contains(QLatin1String(prefix) + QString::number(i)))
        missing << QLatin1String(prefix) + QString::number(i);
  QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("lost: ") + missing.mid(0, 20).join(' ')));
  QCOMPARE(names.size(), na + nb + 1);
  QVERIFY(!QFile::exists(TbfFlatFile::lockFileName(base + ".FXF")));
}

// A lock never stops a save, nor holds up the window beyond a moment. One left by a process
// that died, or an old one (from a computer that went away, or brought by a sync tool) is
// taken over at once; a live holder elsewhere that keeps it is waited for a moment, and its
// lock is left to it.
void TestFlatFile::abandonedLocks_data() {
  QTest::addColumn<QString>("holder");
  QTest::addColumn<bool>("takenOver");
  QTest::newRow("killed") << "killed" << true;
  QTest::newRow("another computer, long ago") << "old" << true;
  QTest::newRow("another computer, now") << "now" << false;
}

void TestFlatFile::abandonedLocks() {
  QFETCH(QString, holder);
  QFETCH(bool, takenOver);
  const QString base = m_dir.filePath(QStringLiteral("locked"));
  const QString lockName = TbfFlatFile::lockFileName(base + ".FXF");
  if (holder == QLatin1String("killed")) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), base});
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("locked"));
    child.kill();
    QVERIFY(child.waitForFinished());
  } else {
    QFile lock(lockName);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("4242\nzorvikpad\nanother-computer\n0123456789abcdef\n");
    QVERIFY(lock.flush());
    if (holder == QLatin1String("old"))
      QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                               QFileDevice::FileModificationTime));
  }
  QVERIFY(QFile::exists(lockName));
  QElapsedTimer t;
  t.start();
  TbfFlatFile file(base);
  file.WriteLines(QStringLiteral("day"), {QStringLiteral("saved")});
  // Taken over at once rather than after the wait for a live holder, which is short too.
  QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
  QVERIFY(file.RecordExists(QStringLiteral("day")));
  QCOMPARE(QFile::exists(lockName), !takenOver);
}

namespace {
struct LockTold : TbfChangeObserver {
  void beforeChange(const QString&, const QByteArray&, bool) override {}
  void afterChange(const QString&, const QByteArray&) override {}
  void lockInTheWay(const QString&, const QString& message) override { told << message; }
  QStringList told;
};
}  // namespace

// What cannot be a live lock never makes a save wait: an empty lock (its maker killed before
// it wrote its name) is taken over; a folder or a link at the lock's name is said once, and
// the saves lock beside it.
void TestFlatFile::thingsInTheWayOfTheLock_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::addColumn<bool>("told");
  QTest::newRow("empty lock") << "empty" << false;
  QTest::newRow("folder") << "folder" << true;
  // A Windows shortcut is a file: an unreadable lock there, taken over as an empty one.
  QTest::newRow("dangling link") << "dangling" << !ZpTestLinks::kLinkIsPlainFile;
}

void TestFlatFile::thingsInTheWayOfTheLock() {
  QFETCH(QString, obstacle);
  QFETCH(bool, told);
  const QString base = m_dir.filePath(QStringLiteral("obstacle-") + obstacle);
  const QString lockName = TbfFlatFile::lockFileName(base + ".FXF");
  if (obstacle == QLatin1String("empty")) {
    QFile lock(lockName);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-2),
                             QFileDevice::FileModificationTime));
  } else if (obstacle == QLatin1String("folder")) {
    QVERIFY(QDir().mkpath(lockName));
  } else {
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), lockName));
  }
  LockTold observer;
  TbfFlatFile file(base);
  file.setObserver(&observer);
  for (int save = 1; save <= 3; ++save) {
    QElapsedTimer t;
    t.start();
    file.WriteLines(QStringLiteral("day"), {QString::number(save)});
    QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
  }
  QStringList lines;
  file.ReadLines(QStringLiteral("day"), lines);
  QCOMPARE(lines, QStringList{"3"});
  QCOMPARE(observer.told.size(), told ? 1 : 0);
  if (told)
    QVERIFY2(observer.told[0].contains(QFileInfo(lockName).fileName()),
             qPrintable(observer.told[0]));
  QVERIFY(!QFile::exists(lockName + QLatin1Char('2')));  // unlocked after each save
  QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("nowhere"))));
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--save-loop")
    return saveLoop(QString::fromLocal8Bit(argv[2]));
  if (argc == 5 && QByteArray(argv[1]) == "--save-records")
    return saveRecords(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QByteArray(argv[4]).toInt());
  if (argc == 3 && QByteArray(argv[1]) == "--hold-lock")
    return holdLock(QString::fromLocal8Bit(argv[2]));
  TestFlatFile test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_flatfile.moc"
