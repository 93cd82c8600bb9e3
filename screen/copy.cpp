// The file copy of the shell's Save and Load: a regular file is copied to a temporary file
// beside the target and renamed over it, so a failed copy leaves the old target whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "screen/dos.h"
#include "screen/kit.h"

namespace kit {

namespace {

// Far beyond any problem file: a larger source is not what the user meant to copy.
constexpr off_t kLargestCopy = 64LL * 1024 * 1024;

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes all of `n` bytes; false with errno set on failure (a short write is a full disk).
bool write_all(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t done = ::write(fd, data, n);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (done == 0) {
      errno = ENOSPC;
      return false;
    }
    data += done;
    n -= static_cast<std::size_t>(done);
  }
  return true;
}

// Far more links than any name goes through; beyond it the links run in a loop.
constexpr int kMostLinks = 40;

// The file a name stands for: a symbolic link is followed to the file it names, also when that
// file does not exist yet, so the copy writes (or creates) that file and the link stays. A
// loop of links gives the name itself, which then fails to open.
std::string linked_file(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path path(name);
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path.string();
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return name;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return name;
}

int copy_file(const std::string& source, const std::string& named_target) {
  if (source.empty() || named_target.empty()) return kFileNotFound;
  Fd in;
  // Non-blocking, so that a FIFO given as the source cannot hang the open.
  in.fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in.fd < 0) return dos_error(errno);
  struct stat from {};
  if (::fstat(in.fd, &from) != 0) return dos_error(errno);
  if (!S_ISREG(from.st_mode) || from.st_size > kLargestCopy) return 5;
  int flags = ::fcntl(in.fd, F_GETFL);
  if (flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);

  const std::string target = linked_file(named_target);
  struct stat to {};
  if (::stat(target.c_str(), &to) == 0) {
    if (to.st_dev == from.st_dev && to.st_ino == from.st_ino) return kCopyOntoItself;
    if (S_ISDIR(to.st_mode)) return 5;
  } else if (errno != ENOENT) {
    return dos_error(errno);
  }

  std::filesystem::path target_path(target);
  std::filesystem::path dir = target_path.parent_path();
  std::string pattern = (dir.empty() ? std::string() : dir.string() + "/") + ".copy-" +
                        target_path.filename().string().substr(0, 32) + ".XXXXXX";
  std::vector<char> temp_name(pattern.begin(), pattern.end());
  temp_name.push_back('\0');
  Fd out;
  out.fd = ::mkstemp(temp_name.data());
  // The temporary file goes beside the target: no such name means the target's folder is
  // missing, a path not found.
  if (out.fd < 0) return errno == ENOENT ? kPathNotFound : dos_error(errno);
  auto fail = [&](int err) {
    ::unlink(temp_name.data());
    return dos_error(err);
  };

  std::vector<char> buffer;
  try {
    buffer.resize(64 * 1024);
  } catch (const std::bad_alloc&) {
    ::unlink(temp_name.data());
    return kNoMemory;
  }
  off_t copied = 0;
  for (;;) {
    ssize_t got = ::read(in.fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (got == 0) break;
    // A file that grows while it is read (or reports a size it does not have) is held to
    // the same limit.
    copied += got;
    if (copied > kLargestCopy) {
      ::unlink(temp_name.data());
      return 5;
    }
    if (!write_all(out.fd, buffer.data(), static_cast<std::size_t>(got))) return fail(errno);
  }
  if (::fsync(out.fd) != 0) return fail(errno);
  // The source's read and write permissions, never execute bits: a copy is data.
  ::fchmod(out.fd, from.st_mode & 0666);
  // The copy keeps the source's date and time.
  timespec times[2] = {from.st_atim, from.st_mtim};
  ::futimens(out.fd, times);
  if (::close(out.fd) != 0) {
    out.fd = -1;
    return fail(errno);
  }
  out.fd = -1;
  if (::rename(temp_name.data(), target.c_str()) != 0) return fail(errno);
  return kOk;
}

}  // namespace

void Kit::copy(std::string_view source, std::string_view target) {
  status_ = copy_file(dos_name(source), dos_name(target));
}

}  // namespace kit
