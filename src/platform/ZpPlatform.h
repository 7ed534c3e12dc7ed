#pragma once
#include <QRect>
#include <QSettings>
#include <QString>
#include <memory>

class QLocalSocket;
class QSystemTrayIcon;

// What differs per operating system: where the settings key lives, how the program starts
// at log-on, where the task bar is.
namespace ZpPlatform {
// The per-user settings key "\Software\Brightfen\Zorvik Pad".
bool settingsKeyExists();
// Opens the key for reading and writing without creating it; null when it does not exist.
std::unique_ptr<QSettings> openSettingsKey();
// Opens the key, creating it when needed (the setup tool).
std::unique_ptr<QSettings> createSettingsKey();
// A value of the key as text, as it was written: read through this, a value is never changed
// in the key by its reading, so only the values the program sets are written back.
QString SettingText(const QSettings& key, const QString& name);
// Before the program sets a value: the key file is then written whole, and a value read as a
// list of strings would be written back as the list, with its commas respaced. Each is set to
// its text as written (and written quoted).
void KeepStringsWhole(QSettings& key);
// Where the key lives, for messages and the README.
QString settingsLocation();
// Removes the key with every value (tests, and a settings key to be made again).
bool removeSettingsKey();
// Tests: the key of this process and of the programs it starts lies apart from the user's
// own, under the given name. On
// Linux the configuration folder of the test already does this.
void UseSettingsKeyForTests(const QString& tag);
// Writes an integer value the key holds already straight into its store, forced to disk at
// most once (a write through QSettings forces its lock file and then the file). False when
// that cannot be done here: the value is then to be written through the key.
bool WriteSettingInPlace(const QString& name, int value);

// Adds the program to, or removes it from, the programs started at log-on. The entry is
// named after the application title; the program path is written quoted.
void SetStartWithWindows(const QString& name, const QString& programPath, bool add);
// Whether the log-on entry of that name exists (tests, setup).
bool StartWithWindowsEntryExists(const QString& name);

// --- the screen and the tray host (src/platform/screen/, in the widget library) ---------

// Top edge of the task bar in the primary screen's device pixels: the bottom of the screen's
// available area + 1, or the top of the tray host's panel (of the tray icon, given as a
// screen rectangle, where the panel is not known) when it lies lower in the screen's bottom
// half: a tray host without a window manager reserves no screen area.
int TaskBarTop(const QRect& trayIcon = QRect());
// The primary screen in device pixels: as the window system tells, or as small as Qt's
// logical size allows where it does not.
QRect PrimaryScreenInDevicePixels();
// The primary screen in device pixels, where the window system tells (null elsewhere).
QRect ScreenDeviceGeometry();
// The panel of the tray host that holds the program's tray icon, in device pixels; null
// where the tray host's windows are not known.
QRect TrayHostDeviceGeometry();

// Whether the icon sits in a running tray host, so that a hidden window can be brought back.
bool TrayIconReachable(const QSystemTrayIcon* icon);
// Tests on a display without a tray host stand for a desktop with one (or without one).
void SetTrayHostForTests(bool present);

// The name of the local socket through which a second start reaches the running copy: one
// per resolved settings file, under $XDG_RUNTIME_DIR where that is set; on Windows a named
// pipe of the user's own.
QString InstanceServerName();

// Gives the memory freed by the program back to the system where its allocator keeps it (the
// parts a long list was sorted in by several threads); nothing where it needs no telling.
void ReturnFreedMemory();
// Whether the running copy at the other end of a connected socket is this user's.
bool InstancePeerIsOwn(const QLocalSocket& socket);
}  // namespace ZpPlatform
