/*
 * Builds a sandbox for each test: a data directory, a program directory beside it full of fake
 * programs, and a scripted headless screen. A test writes its children, queues keys through
 * choose() and the key helpers, then calls run(), which plays the script in-process. Afterwards
 * at() and row_blank_from() read the last screen, while starts() and listing() read what was left
 * on disk.
 */
#include "shell/tests/shell_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "shell/shell.h"

namespace shelltest {

namespace {

// run_program takes a plain entry; the figures of the running test reach it through these.
double g_memory = 0;
double g_disk = 0;

// The figures are copied into locals and captured by value, so the probes keep this run's numbers
// even if the globals change later.
int entry_with_probes(kit::Kit& kit) {
  const double memory = g_memory;
  const double disk = g_disk;
  kit.memory_probe = [memory] { return memory; };
  kit.disk_probe = [disk] { return disk; };
  return zorp_entry(kit);
}

}  // namespace

ShellTest::ShellTest() {
  // A sibling of the data directory rather than a child of it, so listing() never shows the
  // program files.
  bin = data.path().parent_path() / (data.path().filename().string() + "-bin");
  fs::create_directory(bin);
  log = bin / "starts.log";
}

ShellTest::~ShellTest() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(bin, ec);
}

void ShellTest::child(std::string_view name, std::string_view body) {
  const fs::path path = bin / std::string(name);
  testsupport::write_file(path, "#!/bin/sh\necho \"$0 $*|$(pwd)\" >> '" + log.string() + "'\n" +
                                    std::string(body) + "\n");
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

void ShellTest::sized_child(std::string_view name, int size) {
  std::string text = "#!/bin/sh\necho \"$0 $*|$(pwd)\" >> '" + log.string() + "'\n#";
  // The last # opens a comment line that pads the script, and one byte is kept for the newline. A
  // size smaller than the header would cut off the recording command.
  text.resize(static_cast<std::size_t>(size) - 1, '#');
  text += '\n';
  const fs::path path = bin / std::string(name);
  testsupport::write_file(path, text);
  fs::permissions(path, fs::perms::owner_all);
}

void ShellTest::all_children() {
  // The plotter vumo is left out on purpose: tests that need it add it with child().
  for (const char* name :
       {"prefnq", "fenqal", "pretb", "tubra", "prelx", "loxvin", "predn", "drelan"}) {
    child(name);
  }
}

void ShellTest::choose(int module) {
  keys(" ");  // the disclaimer
  // The menu bar starts on module 1, so module 4 takes three Downs.
  for (int i = 1; i < module; ++i) key(kit::keys::kDown);
  key(kit::keys::kEnter);
}

kit::ProgramExit ShellTest::run() {
  g_memory = memory;
  g_disk = disk;
  return kit::run_program(b, &entry_with_probes, bin);
}

std::string ShellTest::at(int row, int col, std::size_t n) const {
  std::string text = b.row_text(row);
  // Padding up to col + n keeps substr() within range on short rows.
  text.resize(std::max(text.size(), static_cast<std::size_t>(col) + n), ' ');
  return text.substr(static_cast<std::size_t>(col), n);
}

bool ShellTest::row_blank_from(int row, int col) const {
  const std::string text = b.row_text(row);
  return text.size() <= static_cast<std::size_t>(col) ||
         text.find_first_not_of(' ', static_cast<std::size_t>(col)) == std::string::npos;
}

std::vector<std::string> ShellTest::starts() const {
  std::vector<std::string> lines;
  // Before the first start there is no log; the stream then fails to open and the result is empty.
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ShellTest::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data.path())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace shelltest
