#pragma once
#include <optional>

// The options a command-line user expects of any program, answered before anything starts
// (no display, no settings, no running copy reached).
namespace ZpCommandLine {
// "--help" or "-h" prints the program's usage, "--version" its version, to standard output;
// the exit code then, or nothing when neither was asked for.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv);
}  // namespace ZpCommandLine
