#pragma once
#include <QString>

// The version file's text: the newest product text, then the message lines, all separated
// by "|".
class ZpUpdateInfo {
 public:
  QString version;  // empty when the text holds no "|"
  QString message;  // every further "|" became "\r\n"

  static ZpUpdateInfo split(const QString& text);
  // Whether version is greater than ownProduct: upper case of a-z only, byte by byte on the
  // Windows-1252 texts, a prefix being the smaller. "10.0" therefore counts as older than "2.1".
  static bool isNewer(const QString& version, const QString& ownProduct);
};
