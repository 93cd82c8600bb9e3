// Child programs: the package's own programs from the program directory, and the interactive
// command interpreter. A child is started with posix_spawn, never through a shell, gets the
// terminal in its normal mode and the default signal dispositions, and is waited for.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen/kit.h"

extern char** environ;

namespace kit {

namespace {

// The program file of a DOS program name: "PRETB.EXE" is "pretb" in the program directory.
std::string program_file(std::string_view program) {
  std::string name(trim_right(program));
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    std::string ext = name.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".EXE" || ext == ".COM") name.erase(dot);
  }
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The command tail without its blanks and carriage return.
std::string tail_word(std::string_view tail) {
  std::string text(tail);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Runs a child and waits for it; the kit status is 0 when it ran, else why it could not start.
// With `show_screen` the child starts below the screen the program showed (the interpreter,
// which writes lines, under its notice); a full-screen child draws its own screen anyway.
int spawn_and_wait(Backend& backend, const std::string& path, const std::vector<std::string>& args,
                   bool show_screen) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGPIPE, SIGCHLD}) {
    sigaddset(&defaults, sig);
  }
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // While the child runs, Ctrl-C belongs to it: the parent ignores SIGINT and SIGQUIT.
  struct sigaction ignore {
  }, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);

  backend.suspend();
  if (show_screen) backend.keep_screen_shown();
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  pid_t pid = 0;
  int err = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  if (err == 0) {
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  posix_spawnattr_destroy(&attr);
  backend.resume();
  backend.flush_input();  // keys typed for the child are not the parent's

  switch (err) {
    case 0:
      return kOk;
    case ENOENT:
    case ENOTDIR:
      return kFileNotFound;
    case ENOMEM:
    case EAGAIN:
      return kNoMemory;
    default:
      return kNotProgram;
  }
}

}  // namespace

std::filesystem::path Kit::program_directory() const {
  if (program_dir_) return *program_dir_;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

void Kit::set_program_directory(std::filesystem::path dir) { program_dir_ = std::move(dir); }

void Kit::exec(std::string_view program, std::string_view tail) {
  std::string name = program_file(program);
  std::filesystem::path path = std::filesystem::absolute(program_directory() / name);
  struct stat st {};
  if (name.empty() || name.find('/') != std::string::npos || ::stat(path.c_str(), &st) != 0) {
    status_ = kFileNotFound;
    return;
  }
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) {
    status_ = kNotProgram;
    return;
  }
  std::vector<std::string> args{path.string()};
  std::string word = tail_word(tail);
  if (!word.empty()) args.push_back(word);
  present();  // a notice written just before the start is seen while the child loads
  status_ = spawn_and_wait(backend_, path.string(), args, false);
  present();  // the child drew on the terminal: show the kit's screen again
}

std::string Kit::comspec() {
  // Only an absolute path is started: the name is never searched for.
  const char* shell = std::getenv("SHELL");
  return shell && shell[0] == '/' ? std::string(shell) : std::string("/bin/sh");
}

void Kit::run_shell() {
  std::string shell = comspec();
  present();
  status_ = spawn_and_wait(backend_, shell, {shell}, true);
  present();
}

}  // namespace kit
