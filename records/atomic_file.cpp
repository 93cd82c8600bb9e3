#include "records/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace rec {

namespace {

namespace fs = std::filesystem;

// Far more links than any name goes through; beyond it the links run in a loop.
constexpr int kMostLinks = 40;

// The temporary file's name: hidden, beside the target, with the target's name cut so that the
// whole stays a valid file name.
std::string temporary_pattern(const fs::path& target) {
  const fs::path dir = target.parent_path();
  const std::string base = "." + target.filename().string().substr(0, 32) + ".XXXXXX";
  return dir.empty() ? base : (dir / base).string();
}

}  // namespace

std::string linked_file(std::string_view name) {
  fs::path path(name);
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path.string();
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) break;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return std::string(name);
}

int replace_file(std::string_view name, const std::function<int(int fd)>& fill) {
  const std::string target = linked_file(name);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) return ELOOP;
  std::string temp = temporary_pattern(target);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return errno;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  int err = fill(fd);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && std::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temp.c_str());
  return err;
}

int write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int write_atomically(std::string_view name, std::string_view text) {
  return replace_file(name, [text](int fd) { return write_all(fd, text); });
}

}  // namespace rec
