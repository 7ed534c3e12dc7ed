#pragma once
// Reading and writing whole files in tests.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTest>

namespace ZpTestFiles {
inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// As another program left the file a while ago, not one that may be writing it now.
inline void age(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(
      f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}
}  // namespace ZpTestFiles
