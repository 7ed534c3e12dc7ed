#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "common/ZpWholeFile.h"
#include "platform/ZpPlatform.h"

namespace {
QSettings* newKey() {
  return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brightfen"),
                       QStringLiteral("Zorvik Pad"));
}

// Only a real folder (not a link) owned by this user that nobody else may enter.
bool isPrivateFolder(const QByteArray& path) {
  struct stat st;
  return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

// <temp>/zorvikpad-<uid>, made if missing; "" when it is not a private folder.
QString privateTempFolder() {
  const QByteArray path =
      QFile::encodeName(QDir::tempPath() + QStringLiteral("/zorvikpad-%1").arg(getuid()));
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return QString();
  return isPrivateFolder(path) ? QFile::decodeName(path) : QString();
}

QString autostartPath(const QString& name) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/") + name + QStringLiteral(".desktop");
}

// Quoting of an Exec= argument by the desktop-entry rules: inside double quotes, the
// characters " ` $ \ are escaped with a backslash; the backslash itself is doubled again
// because the value is also a string value of the key file.
QString quoteExecArgument(const QString& arg) {
  QString q;
  for (QChar c : arg) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      q += QLatin1Char('\\');
    q += c;
  }
  q.replace(QLatin1String("\\"), QLatin1String("\\\\"));
  q.replace(QLatin1String("%"), QLatin1String("%%"));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// A string value of the key file (TryExec=): only the backslash needs escaping on one line.
QString escapeString(QString s) {
  return s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
}

QString oneLine(QString s) {
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return s;
}
}  // namespace

namespace ZpPlatform {

QString settingsLocation() {
  std::unique_ptr<QSettings> s(newKey());
  return s->fileName();
}

bool settingsKeyExists() {
  return QFileInfo::exists(settingsLocation());
}

bool removeSettingsKey() {
  return QFile::remove(settingsLocation()) || !settingsKeyExists();
}

void UseSettingsKeyForTests(const QString&) {}

bool InstancePeerIsOwn(const QLocalSocket&) {
  return true;  // the socket lies in a folder only this user can enter
}

bool WriteSettingInPlace(const QString& name, int value) {
  const QString path = settingsLocation();
  // Another program writing the key holds QSettings' lock file while it merges its values.
  if (QFileInfo::exists(path + QStringLiteral(".lock"))) return false;
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray text = in.readAll();
  in.close();
  // The value's one line in the top level ([General]), as QSettings writes it.
  const QByteArray key = name.toUtf8();
  bool topLevel = true;
  qsizetype found = -1, foundEnd = -1;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArray line = text.mid(start, end - start).trimmed();
    if (line.startsWith('[')) {
      topLevel = line == "[General]";
    } else if (topLevel && line.indexOf('=') > 0 && line.left(line.indexOf('=')).trimmed() == key) {
      if (found >= 0) return false;
      found = start;
      foundEnd = text.at(end - 1) == '\r' ? end - 1 : end;
    }
    start = end + 1;
  }
  if (found < 0) return false;
  const QByteArray line = key + '=' + QByteArray::number(value);
  if (text.mid(found, foundEnd - found) == line) return true;
  const QDateTime before = QFileInfo(path).lastModified();
  bool written = false;
  if (foundEnd - found == line.size()) {
    // A value of as many digits is written over the old one: the file is never shorter or
    // half written, and a mark that only tells that the program runs need not wait for the
    // disk.
    QFile over(path);
    written = over.open(QIODevice::ReadWrite) && over.seek(found) &&
              over.write(line) == line.size() && over.flush();
  }
  if (!written) {
    text.replace(found, foundEnd - found, line);
    written = ZpWholeFile::write(path, text);
  }
  // QSettings knows a file changed by its size and time: written within the clock tick of the
  // write before, it must still look changed to the keys of this process.
  QFile changed(path);
  if (written && QFileInfo(path).lastModified() == before && changed.open(QIODevice::ReadWrite))
    changed.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
  return written;
}

std::unique_ptr<QSettings> openSettingsKey() {
  if (!settingsKeyExists()) return nullptr;
  return std::unique_ptr<QSettings>(newKey());
}

std::unique_ptr<QSettings> createSettingsKey() {
  std::unique_ptr<QSettings> s(newKey());
  QDir().mkpath(QFileInfo(s->fileName()).absolutePath());
  if (!QFileInfo::exists(s->fileName())) {
    QFile f(s->fileName());
    if (f.open(QIODevice::WriteOnly)) f.close();
  }
  return s;
}

void SetStartWithWindows(const QString& name, const QString& programPath, bool add) {
  const QString path = autostartPath(name);
  if (!add) {
    QFile::remove(path);
    return;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString text = QStringLiteral(
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=%1\n"
                           "Exec=%2\n"
                           "TryExec=%3\n"
                           "Icon=com.brightfen.ZorvikPad\n"
                           "X-GNOME-Autostart-enabled=true\n")
                           .arg(oneLine(name), quoteExecArgument(oneLine(programPath)),
                                escapeString(oneLine(programPath)));
  ZpWholeFile::write(path, text.toUtf8());
}

bool StartWithWindowsEntryExists(const QString& name) {
  return QFileInfo::exists(autostartPath(name));
}

QString InstanceServerName() {
  // The settings file as the file system knows it: "~/.config", "~/.config/" and an unset
  // XDG_CONFIG_HOME all name the same file and must give the same name.
  const QFileInfo file(settingsLocation());
  QString dir = QFileInfo(file.absolutePath()).canonicalFilePath();
  if (dir.isEmpty()) dir = QDir::cleanPath(file.absolutePath());
  const QByteArray hash =
      QCryptographicHash::hash((dir + QLatin1Char('/') + file.fileName()).toUtf8(),
                               QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  const QString socket = QStringLiteral("zorvikpad-") + QString::fromLatin1(hash);
  // The session folder only as the desktop makes it, this user's own and closed to others:
  // in one anybody can write, another user could listen at the name first, and every start
  // would hand its "show" to that user's program and end.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QFileInfo(runtime).isAbsolute() && isPrivateFolder(QFile::encodeName(runtime)))
    return QDir(runtime).filePath(socket);
  // No such session folder: a folder of this user's own in the temporary folder, not the
  // shared temporary folder itself, for the same reason.
  const QString own = privateTempFolder();
  if (!own.isEmpty()) return QDir(own).filePath(socket);
  const QString config = QFileInfo(settingsLocation()).absolutePath();
  if (QDir().mkpath(config)) return QDir(config).filePath(socket);
  return QStringLiteral("zorvikpad-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  // Each thread's arena keeps what it freed; the list's next allocations come elsewhere.
  malloc_trim(0);
#endif
}

}  // namespace ZpPlatform
