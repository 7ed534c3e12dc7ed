#pragma once
// What QFile::link makes. On Windows it is a shell shortcut: an ordinary file of its own bytes
// that no file call follows, so the program rightly treats it as any other file there (a real
// symbolic link cannot be made under Wine, whose CreateSymbolicLinkW makes nothing).
namespace ZpTestLinks {
#ifdef Q_OS_WIN
constexpr bool kLinkIsPlainFile = true;
#else
constexpr bool kLinkIsPlainFile = false;
#endif
}  // namespace ZpTestLinks

// File modes: Windows has no owner, group and others bits; QFile::permissions tells only the
// read-only flag there.
#ifdef Q_OS_WIN
#define ZP_SKIP_WITHOUT_FILE_MODES() \
  QSKIP("Windows files have no owner, group and others modes; their rights are the folder's ACL")
#else
#define ZP_SKIP_WITHOUT_FILE_MODES()
#endif
