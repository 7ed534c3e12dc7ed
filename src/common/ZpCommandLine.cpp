#include "common/ZpCommandLine.h"

#include <cstdio>
#include <cstring>

#include "ZpBuildInfo.h"

namespace ZpCommandLine {

std::optional<int> AnswerHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(
          "Usage: zorvikpad [IDE]\n"
          "Zorvik Pad, a desk companion in the system tray: a month calendar with reminders,\n"
          "notes, dictionary look-ups, conversions, an adding machine, share quotes, an atlas.\n"
          "It starts with only its tray icon shown (the window, where there is no tray); a\n"
          "second start with the same settings shows the running window.\n"
          "\n"
          "  IDE         development mode: the help folder beside the program is used\n"
          "  -h, --help  shows this text and ends\n"
          "  --version   shows the version and ends\n"
          "\n"
          "Settings: $XDG_CONFIG_HOME/Brightfen/Zorvik Pad.conf, made and changed by zp-setup.\n"
          "See zorvikpad(1) and zp-setup(1).\n",
          stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zorvikpad %s\n", ZP_FILE_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace ZpCommandLine
