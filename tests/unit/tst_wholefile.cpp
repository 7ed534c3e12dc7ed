// The one checked write of whole files, on real files: a full disk, links, modes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ZpFullDisk.h"
#include "ZpTestFiles.h"
#include "ZpTestLinks.h"
#include "common/ZpWholeFile.h"

using ZpTestFiles::readAll;
using ZpTestFiles::writeAll;

class TestWholeFile : public QObject {
  Q_OBJECT
 private slots:
  // Bytes that fit only in part: the file stays as it was, and the reason is the full disk,
  // known from the short write.
  void aFullDiskLeavesTheFileAndSaysSo_data() {
    QTest::addColumn<int>("spare");
    QTest::newRow("no room") << 0;
    QTest::newRow("room for a part") << 4096;
  }
  void aFullDiskLeavesTheFileAndSaysSo() {
    QFETCH(int, spare);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const ZpFullDisk disk(data);
    if (!disk.mounted()) QSKIP("no permission to mount a small file system here");
    const QString file = data + QStringLiteral("/f.txt");
    QVERIFY(ZpWholeFile::write(file, "good"));
    if (spare) writeAll(data + QStringLiteral("/spare"), QByteArray(spare, 's'));
    disk.fill();
    if (spare) QVERIFY(QFile::remove(data + QStringLiteral("/spare")));
    QFileDevice::FileError error = QFileDevice::NoError;
    QVERIFY(!ZpWholeFile::write(file, QByteArray(3 * 4096, 'x'), &error));
    QCOMPARE(error, QFileDevice::ResourceError);
    QCOMPARE(ZpWholeFile::reason(error), QStringLiteral("the disk is full"));
    QCOMPARE(readAll(file), QByteArray("good"));
    QCOMPARE(QDir(data).entryList(QDir::Files), (QStringList{"f.txt", "filler"}));
  }

  void linksAreRefusedWhereAsked() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString link = dir.filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));
    ZpWholeFile::Options noLinks;
    noLinks.refuseLinks = true;
    QFileDevice::FileError error = QFileDevice::NoError;
    // A Windows shortcut is a file like any other: replaced, its target never written.
    QCOMPARE(ZpWholeFile::write(link, "bytes", &error, noLinks), ZpTestLinks::kLinkIsPlainFile);
    QVERIFY(!QFile::exists(target));
    if (ZpTestLinks::kLinkIsPlainFile)
      QCOMPARE(readAll(link), QByteArray("bytes"));
    else
      QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder"))));
    QVERIFY(!ZpWholeFile::write(dir.filePath(QStringLiteral("folder")), "bytes", &error, noLinks));
  }

  void aNewFileGetsTheModeAskedAnOldOneKeepsItsOwn() {
    ZP_SKIP_WITHOUT_FILE_MODES();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("private"));
    ZpWholeFile::Options options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(ZpWholeFile::write(file, "one", nullptr, options));
    QCOMPARE(QFile::permissions(file) & 0x7077, options.permissions);
    const auto open = options.permissions | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(file, open));
    QVERIFY(ZpWholeFile::write(file, "two", nullptr, options));
    QCOMPARE(QFile::permissions(file) & 0x7077, open);
    QCOMPARE(readAll(file), QByteArray("two"));
  }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
