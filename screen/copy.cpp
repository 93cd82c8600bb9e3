// The file copy of the shell's Save and Load: a regular file is copied as every whole file of the
// package is written, to a temporary file beside the target renamed over it, so a failed copy
// leaves the old target whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "records/atomic_file.h"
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

// The bytes of the open source `in`, to `out`: 0 or the errno of the failure. A file that grows
// while it is read (or reports a size it does not have) is held to the size limit as well, and
// sets `too_large`.
int copy_contents(int in, int out, std::vector<char>& buffer, bool& too_large) {
  off_t copied = 0;
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    copied += got;
    if (copied > kLargestCopy) {
      too_large = true;
      return EFBIG;
    }
    if (const int err = rec::write_all(out, {buffer.data(), static_cast<std::size_t>(got)}))
      return err;
  }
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

  // A link stands for the file it names, also when that file does not exist yet: the copy
  // writes (or creates) that file and the link stays.
  const std::string target = rec::linked_file(named_target);
  struct stat to {};
  if (::stat(target.c_str(), &to) == 0) {
    if (to.st_dev == from.st_dev && to.st_ino == from.st_ino) return kCopyOntoItself;
    if (S_ISDIR(to.st_mode)) return 5;
  } else if (errno != ENOENT) {
    return dos_error(errno);
  }

  std::vector<char> buffer;
  try {
    buffer.resize(64 * 1024);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  bool too_large = false;
  const int err = rec::replace_file(target, [&](int out) {
    if (const int failed = copy_contents(in.fd, out, buffer, too_large)) return failed;
    // The source's read and write permissions, never execute bits: a copy is data.
    ::fchmod(out, from.st_mode & 0666);
    // The copy keeps the source's date and time.
    const timespec times[2] = {from.st_atim, from.st_mtim};
    ::futimens(out, times);
    return 0;
  });
  if (err == 0) return kOk;
  if (too_large) return 5;
  // The temporary file goes beside the target: no such name means the target's folder is
  // missing, a path not found.
  return err == ENOENT ? kPathNotFound : dos_error(err);
}

}  // namespace

void Kit::copy(std::string_view source, std::string_view target) {
  status_ = copy_file(dos_name(source), dos_name(target));
}

}  // namespace kit
