// File services on DOS-style names: a name ends at its first blank and holds at most 64
// characters; otherwise it is used as typed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "screen/dos.h"
#include "screen/kit.h"

namespace kit {

std::string dos_name(std::string_view name) {
  std::size_t blank = name.find(' ');
  std::string_view cut = name.substr(0, blank);
  return std::string(cut.substr(0, 64));
}

int dos_error(int err) {
  switch (err) {
    case 0:
      return kOk;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;  // path not found
    case EMFILE:
    case ENFILE:
      return 4;  // too many open files
    case ENOMEM:
      return kNoMemory;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    default:
      return 5;  // access denied
  }
}

bool Kit::fexist(std::string_view name) const {
  std::string path = dos_name(name);
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

double Kit::filsiz(std::string_view name) const {
  std::string path = dos_name(name);
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0.0;
  if (::access(path.c_str(), R_OK) != 0) return 0.0;  // a file that cannot be opened
  return static_cast<double>(st.st_size);
}

void Kit::erase(std::string_view name) {
  std::string path = dos_name(name);
  status_ = kOk;
  if (path.empty()) return;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return;  // a missing file is no error
  if (S_ISDIR(st.st_mode)) {
    status_ = 5;
    return;
  }
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) status_ = dos_error(errno);
}

double Kit::dskspc(std::string_view /*drive*/) {
  // There are no drive letters: the free space is that of the current directory's file system.
  if (disk_probe) return disk_probe();
  struct statvfs fs {};
  if (::statvfs(".", &fs) != 0) {
    status_ = kInvalidDrive;
    return 0.0;
  }
  return static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
}

double Kit::memavl() {
  if (memory_probe) return memory_probe();
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  double kib = 0;
  while (meminfo >> key >> kib) {
    if (key == "MemAvailable:") return kib * 1024.0;
    meminfo.ignore(256, '\n');
  }
  struct sysinfo info {};
  if (::sysinfo(&info) == 0) return static_cast<double>(info.freeram) * info.mem_unit;
  return 0.0;
}

}  // namespace kit
