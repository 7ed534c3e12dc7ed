#include <windows.h>
// sddl.h needs the declarations of windows.h.
#include <sddl.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <memory>
#include <vector>

#include "platform/ZpPlatform.h"

namespace {
const char* kBrightfen = "HKEY_CURRENT_USER\\Software\\Brightfen";
const char* kLeaf = "Zorvik Pad";
const char* kRun = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Tests give each test program a key of its own, since the registry is shared by every
// program of the user; programs the test starts (the setup tool) inherit it.
const char* kTestKeyVariable = "ZP_TEST_SETTINGS_KEY";

QString parentKey() {
  const QString tag = qEnvironmentVariable(kTestKeyVariable);
  if (tag.isEmpty() || tag.contains(QLatin1Char('\\'))) return QString::fromLatin1(kBrightfen);
  return QString::fromLatin1(kBrightfen) + QStringLiteral("\\Tests\\") + tag;
}

// The user of a process token, as a self-contained copy of its TOKEN_USER; empty when it
// cannot be read.
std::vector<char> tokenUser(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<char> user(size);
  const bool ok = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
  CloseHandle(token);
  return ok ? user : std::vector<char>();
}

PSID sidOf(std::vector<char>& user) {
  return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

QString currentUserSid() {
  std::vector<char> user = tokenUser(GetCurrentProcess());
  LPWSTR text = nullptr;
  if (!sidOf(user) || !ConvertSidToStringSidW(sidOf(user), &text)) return QString();
  const QString sid = QString::fromWCharArray(text);
  LocalFree(text);
  return sid;
}
}  // namespace

namespace ZpPlatform {

QString settingsLocation() {
  return parentKey() + QLatin1Char('\\') + QLatin1String(kLeaf);
}

bool settingsKeyExists() {
  QSettings parent(parentKey(), QSettings::NativeFormat);
  return parent.childGroups().contains(QLatin1String(kLeaf), Qt::CaseInsensitive);
}

bool removeSettingsKey() {
  QSettings parent(parentKey(), QSettings::NativeFormat);
  parent.remove(QLatin1String(kLeaf));
  parent.sync();
  return parent.status() == QSettings::NoError;
}

void UseSettingsKeyForTests(const QString& tag) {
  qputenv(kTestKeyVariable, tag.toUtf8());
}

bool WriteSettingInPlace(const QString&, int) {
  return false;  // the registry forces nothing twice: the key writes it
}

std::unique_ptr<QSettings> openSettingsKey() {
  if (!settingsKeyExists()) return nullptr;
  return std::make_unique<QSettings>(settingsLocation(), QSettings::NativeFormat);
}

std::unique_ptr<QSettings> createSettingsKey() {
  return std::make_unique<QSettings>(settingsLocation(), QSettings::NativeFormat);
}

void SetStartWithWindows(const QString& name, const QString& programPath, bool add) {
  QSettings run(QString::fromLatin1(kRun), QSettings::NativeFormat);
  if (add)
    run.setValue(name, QLatin1Char('"') + QDir::toNativeSeparators(programPath) + QLatin1Char('"'));
  else
    run.remove(name);
}

bool StartWithWindowsEntryExists(const QString& name) {
  QSettings run(QString::fromLatin1(kRun), QSettings::NativeFormat);
  return run.contains(name);
}

QString InstanceServerName() {
  // Pipe names are seen by every user and session of the machine: the user's SID and the
  // session keep one user's hand-over to that user's own copy in the same session.
  const QByteArray hash =
      QCryptographicHash::hash(settingsLocation().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  DWORD session = 0;
  ProcessIdToSessionId(GetCurrentProcessId(), &session);
  return QStringLiteral("zorvikpad-%1-%2-%3")
      .arg(currentUserSid())
      .arg(session)
      .arg(QString::fromLatin1(hash));
}

bool InstancePeerIsOwn(const QLocalSocket& socket) {
  // Anyone may create a pipe of a name worked out beforehand; only a server run by this user
  // gets the "show".
  ULONG pid = 0;
  const auto pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
  if (!GetNamedPipeServerProcessId(pipe, &pid)) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  std::vector<char> server = tokenUser(process);
  CloseHandle(process);
  std::vector<char> self = tokenUser(GetCurrentProcess());
  return sidOf(server) && sidOf(self) && EqualSid(sidOf(server), sidOf(self));
}

void ReturnFreedMemory() {}

}  // namespace ZpPlatform
