#pragma once
// A small file system mounted over a folder and filled up, for as long as the object lives.
// Mounting needs root; where it is refused, mounted() is false and the test skips.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

class ZpFullDisk {
 public:
  explicit ZpFullDisk(const QString& folder) : m_folder(folder) {
    QDir().mkpath(folder);
    m_mounted =
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=16k"), QStringLiteral("zp-test"), folder}) == 0;
  }
  ~ZpFullDisk() {
    if (m_mounted) QProcess::execute(QStringLiteral("umount"), {m_folder});
  }
  ZpFullDisk(const ZpFullDisk&) = delete;
  ZpFullDisk& operator=(const ZpFullDisk&) = delete;
  bool mounted() const { return m_mounted; }
  // Takes whatever room is left.
  void fill() const {
    QFile filler(m_folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
  }

 private:
  QString m_folder;
  bool m_mounted = false;
};
