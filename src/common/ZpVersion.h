#pragma once
#include <QString>

// The program's version strings (FileVersion and LegalCopyright of its version resource).
namespace ZpVersion {
struct Info {
  QString FileVersionText;
  QString LegalNoticeText;
};
// Reads the version fixed by the build.
Info ReadVersionInfo();
// "2.1.0.0" gives "2.1": up to and including the character after the first ".".
QString ShortVersion(const QString& fileVersion);
// "Zorvik Pad v. " + ShortVersion: the product text of the painted title and the update check.
QString ProductText(const QString& fileVersion);
}  // namespace ZpVersion
