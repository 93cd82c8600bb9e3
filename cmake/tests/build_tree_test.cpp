// The build tree itself: a release tree without the tests still has every benchmark, and each
// links only libraries that exist in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;

// The benchmark sources of the tree: every file named *_benchmark.cpp.
std::set<std::string> benchmark_sources() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(ZORP_SOURCE_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::string rel = fs::relative(entry.path(), ZORP_SOURCE_DIR).string();
    if (rel.rfind("build", 0) == 0) continue;
    if (name.size() > 14 && name.ends_with("_benchmark.cpp")) {
      names.insert(name.substr(0, name.size() - 4));
    }
  }
  return names;
}

TEST(BuildTree, ReleaseTreeWithoutTestsHasEveryBenchmarkWithItsLibraries) {
  testsupport::TempDir dir;
  const std::string command = std::string(ZORP_CMAKE) + " -S " + ZORP_SOURCE_DIR +
                              " -B tree -DCMAKE_BUILD_TYPE=Release -DZORP_TESTS=OFF"
                              " -DZORP_BENCHMARKS=ON --graphviz=deps.dot > configure.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::read_file("configure.log");
  if (testsupport::read_file("configure.log").find("Google Benchmark not found") !=
      std::string::npos) {
    GTEST_SKIP() << "Google Benchmark is not installed";
  }
  const std::string dot = testsupport::read_file("deps.dot");

  // Executables are drawn as eggs; a name linked that is neither a target nor a file is an
  // unknown library, drawn as a septagon without a path.
  std::set<std::string> executables, unknown;
  const std::regex node(R"re("node\d+" \[ label = "([^"]+)", shape = (\w+) \])re");
  for (std::sregex_iterator it(dot.begin(), dot.end(), node), end; it != end; ++it) {
    const std::string label = (*it)[1], shape = (*it)[2];
    if (shape == "egg") executables.insert(label);
    if (shape == "septagon" && label.find('/') == std::string::npos) unknown.insert(label);
  }
  for (const std::string& bench : benchmark_sources()) {
    EXPECT_TRUE(executables.contains(bench)) << bench << " is not built";
  }
  EXPECT_TRUE(unknown.empty()) << "linked but not built: " << *unknown.begin();
}

}  // namespace
