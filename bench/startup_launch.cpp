// zp_bench_startup_launch PROGRAM [ARG...]: runs the program with ZP_IDLE_MARK naming a file
// and prints "<milliseconds from just before the start to the idle mark> <peak resident kB at
// the mark>". Exit status 1 when the program ended without a mark.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  char dir[] = "/tmp/zp-launch-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const std::string mark = std::string(dir) + "/idle";
  setenv("ZP_IDLE_MARK", mark.c_str(), 1);
  const auto start = std::chrono::steady_clock::now().time_since_epoch();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  long long ns = 0, kb = 0;
  std::ifstream in(mark);
  const bool marked = static_cast<bool>(in >> ns >> kb);
  in.close();
  std::remove(mark.c_str());
  rmdir(dir);
  if (!marked) {
    std::fprintf(stderr, "%s ended without an idle mark\n", argv[1]);
    return 1;
  }
  const long long startNs = std::chrono::nanoseconds(start).count();
  std::printf("%.2f %lld\n", (ns - startNs) / 1e6, kb);
  return 0;
}
