// The paged directory listing. The path is only ever a path: it is looked up on the file
// system and never handed to a command interpreter.
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/kit.h"

namespace kit {

namespace {

constexpr int kPageLines = 23;

struct Listed {
  std::string name;
  bool directory = false;
  long long size = 0;
  std::time_t mtime = 0;
};

std::string entry_line(const Listed& e) {
  char date[32] = "";
  std::tm tm{};
  if (localtime_r(&e.mtime, &tm)) std::strftime(date, sizeof date, "%Y-%m-%d  %H:%M", &tm);
  char line[160];
  std::string size = e.directory ? "<DIR>" : std::to_string(e.size);
  std::string name = e.name.size() > 46 ? e.name.substr(0, 45) + "~" : e.name;
  std::snprintf(line, sizeof line, "%-46s %12s  %s", name.c_str(), size.c_str(), date);
  return line;
}

bool describe(const std::filesystem::path& path, const std::string& name, Listed& out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) return false;
  out.name = name;
  out.directory = S_ISDIR(st.st_mode);
  out.size = static_cast<long long>(st.st_size);
  out.mtime = st.st_mtime;
  return true;
}

}  // namespace

// The listing stands where a listing command ran as a child, which Ctrl-Break ended alone: a
// break at its page prompt ends the listing (false), not the program.
bool Kit::page_key() {
  try {
    read_key();
    return true;
  } catch (const ProgramExit& end) {
    if (end.code != break_exit().code) throw;
    return false;
  }
}

void Kit::list_directory(std::string_view typed) {
  std::string text(trim_right(typed));
  std::size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string(".") : text.substr(first);
  std::filesystem::path path(text);

  std::vector<std::string> lines;
  std::vector<Listed> entries;
  std::error_code ec;
  struct stat st {};
  bool found = ::stat(path.c_str(), &st) == 0;
  // A directory lists its entries; a last component with * or ? lists the entries of its
  // directory that match it. Names beginning with a dot stay hidden, as in ls.
  std::filesystem::path dir = path;
  std::string pattern = "*";
  std::string last = path.filename().string();
  bool wildcard = !found && last.find_first_of("*?") != std::string::npos;
  if (wildcard) {
    dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    pattern = last;
    struct stat dst {};
    found = ::stat(dir.c_str(), &dst) == 0 && S_ISDIR(dst.st_mode);
    st = dst;
  }
  if (found && S_ISDIR(st.st_mode)) {
    for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
      std::string name = item.path().filename().string();
      if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) != 0) continue;
      Listed e;
      if (describe(item.path(), name, e)) entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    if (wildcard && entries.empty()) found = false;
  } else if (found) {
    Listed e;
    if (describe(path, path.filename().string(), e)) entries.push_back(e);
  }

  // The heading names the directory the entries are in, as DIR does for a file or a pattern.
  std::filesystem::path listed = (found && S_ISDIR(st.st_mode)) ? dir : path.parent_path();
  if (listed.empty()) listed = ".";
  std::string heading = std::filesystem::absolute(listed, ec).lexically_normal().string();
  if (heading.size() > 1 && heading.back() == '/') heading.pop_back();
  lines.push_back("");
  lines.push_back(" Directory of " + (ec ? text : heading));
  lines.push_back("");
  if (!found || ec) {
    lines.push_back("File not found");
  } else {
    long long bytes = 0;
    int files = 0, dirs = 0;
    for (const Listed& e : entries) {
      lines.push_back(entry_line(e));
      if (e.directory) {
        ++dirs;
      } else {
        ++files;
        bytes += e.size;
      }
    }
    char summary[96];
    std::snprintf(summary, sizeof summary, "%10d File(s) %14lld bytes", files, bytes);
    lines.push_back(summary);
    std::snprintf(summary, sizeof summary, "%10d Dir(s)  %14.0f bytes free", dirs, dskspc(""));
    lines.push_back(summary);
  }

  int on_page = 0;
  for (const std::string& line : lines) {
    if (on_page == kPageLines) {
      console("Press any key to continue . . .");
      const bool more = page_key();
      console("\n");
      if (!more) return;
      on_page = 0;
    }
    console(line + "\n");
    ++on_page;
  }
}

}  // namespace kit
