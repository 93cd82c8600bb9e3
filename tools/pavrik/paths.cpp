// File names compared as the files they name, and whether the converter can write under one.
#include <unistd.h>

#include <filesystem>

#include "records/atomic_file.h"
#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace fs = std::filesystem;

namespace {

// The file a name stands for when it is written: the links followed to the file at the end
// (which need not exist yet), its folder resolved ("." and ".." followed), then its own name.
fs::path file_of(std::string_view name, std::error_code& ec) {
  const fs::path p = fs::absolute(fs::path(rec::linked_file(name)), ec);
  if (ec) return {};
  const fs::path folder = fs::weakly_canonical(p.parent_path(), ec);
  return folder / p.filename();
}

}  // namespace

bool same_file(std::string_view a, std::string_view b) {
  const std::string_view ta = kit::trim_right(a), tb = kit::trim_right(b);
  if (ta.empty() || tb.empty()) return false;
  std::error_code ec;
  const fs::path pa = file_of(ta, ec);
  if (ec) return ta == tb;
  const fs::path pb = file_of(tb, ec);
  if (ec) return ta == tb;
  if (pa == pb) return true;
  // Two names of one existing file (hard links).
  return fs::equivalent(pa, pb, ec) && !ec;
}

bool writable(std::string_view name) {
  const std::string_view t = kit::trim_right(name);
  if (t.empty()) return false;
  std::error_code ec;
  const fs::path target = file_of(t, ec);
  // A link still at the end is a loop of links, which no write gets through.
  if (ec || !target.has_filename() || fs::is_symlink(target, ec) || fs::is_directory(target, ec))
    return false;
  const fs::path folder = target.parent_path();
  // The new text goes to a temporary file in the folder, then takes the name.
  return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace pavrik
