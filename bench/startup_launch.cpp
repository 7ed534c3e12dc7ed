// zp_bench_startup_launch [--then COMMAND]... PROGRAM [ARG...]: runs the program with
// ZP_IDLE_MARK naming a file and prints "<milliseconds from just before the start to the idle
// mark> <peak resident kB at the mark>". Each --then command (a shell command: a click on the
// tray icon, a key) runs after the mark before it, the first once the program is ready (its
// idle work done), and adds "<milliseconds from the press it makes to the last repaint that
// followed> <peak resident kB then>" to the line (the program times them itself,
// src/common/ZpIdleMark.h). Last come "<milliseconds from the start to ready> <peak resident
// kB then>". Exit status 1 when the program ended without every mark.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
std::vector<std::string> marksIn(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> then;
  int first = 1;
  while (first + 1 < argc && std::strcmp(argv[first], "--then") == 0) {
    then.push_back(argv[first + 1]);
    first += 2;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--then COMMAND]... PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  char dir[] = "/tmp/zp-launch-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const std::string mark = std::string(dir) + "/idle";
  setenv("ZP_IDLE_MARK", mark.c_str(), 1);
  setenv("ZP_IDLE_MARK_INPUTS", std::to_string(then.size()).c_str(), 1);
  const auto start = std::chrono::steady_clock::now().time_since_epoch();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[first], argv + first);
    _exit(127);
  }
  int status = 0;
  bool ended = false;
  // Until the program has written `marks` marks, its end, or `patience` has passed.
  auto waitFor = [&](size_t marks, std::chrono::milliseconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (marksIn(mark).size() < marks) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        return false;
      }
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  };
  // The marks: idle, ready, then one for each command.
  for (size_t i = 0; i < then.size() && !ended; ++i) {
    if (!waitFor(i + 2, std::chrono::hours(1))) break;
    // A click that came while the tray host was still docking the icon went nowhere: it is
    // made again when no mark has come long after it.
    for (int attempt = 0; attempt < 3 && !ended; ++attempt) {
      if (std::system(then[i].c_str()) != 0) std::fprintf(stderr, "failed: %s\n", then[i].c_str());
      if (waitFor(i + 3, std::chrono::seconds(15))) break;
    }
  }
  if (!ended) waitpid(pid, &status, 0);
  const std::vector<std::string> lines = marksIn(mark);
  std::remove(mark.c_str());
  rmdir(dir);
  long long ns = 0, kb = 0, readyNs = 0, readyKb = 0;
  if (lines.size() < then.size() + 2 || std::sscanf(lines[0].c_str(), "%lld %lld", &ns, &kb) != 2 ||
      std::sscanf(lines[1].c_str(), "%lld %lld", &readyNs, &readyKb) != 2) {
    std::fprintf(stderr, "%s ended without every mark\n", argv[first]);
    return 1;
  }
  const long long startNs = std::chrono::nanoseconds(start).count();
  std::printf("%.2f %lld", (ns - startNs) / 1e6, kb);
  for (size_t i = 0; i < then.size(); ++i) {
    long long pressNs = 0, paintNs = 0;
    std::sscanf(lines[i + 2].c_str(), "%lld %lld %lld", &pressNs, &paintNs, &kb);
    std::printf(" %.2f %lld", (paintNs - pressNs) / 1e6, kb);
  }
  std::printf(" %.2f %lld\n", (readyNs - startNs) / 1e6, readyKb);
  return 0;
}
