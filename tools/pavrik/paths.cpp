// File names compared as the files they name, and whether the converter can write under one.
#include <unistd.h>

#include <filesystem>

#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace fs = std::filesystem;

namespace {

// The file a name names: its folder resolved (links, "." and ".." followed), then its own name.
fs::path file_of(std::string_view name, std::error_code& ec) {
  const fs::path p = fs::absolute(fs::path(std::string(name)), ec);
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
  // Two names of one existing file, one of them a link to it.
  return fs::equivalent(pa, pb, ec) && !ec;
}

bool writable(std::string_view name) {
  const std::string_view t = kit::trim_right(name);
  if (t.empty()) return false;
  std::error_code ec;
  // A link is written through: the file and the folder that count are those it names.
  const fs::path target = fs::weakly_canonical(fs::absolute(fs::path(std::string(t)), ec), ec);
  if (ec || !target.has_filename() || fs::is_directory(target, ec)) return false;
  const fs::path folder = target.parent_path();
  // The new text goes to a temporary file in the folder, then takes the name.
  return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace pavrik
