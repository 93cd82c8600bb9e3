// A child for the tests of program starts: writes its arguments, its working directory and
// whether SIGINT has its default action to CHILD.LOG in the working directory.
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  std::FILE* log = std::fopen("CHILD.LOG", "w");
  if (!log) return 1;
  for (int i = 0; i < argc; ++i) std::fprintf(log, "argv[%d]=%s\n", i, argv[i]);
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) std::fprintf(log, "cwd=%s\n", cwd);
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  std::fprintf(log, "sigint=%s\n", current.sa_handler == SIG_DFL ? "default" : "changed");
  std::fclose(log);
  return 7;
}
