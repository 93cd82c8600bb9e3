// The start command in a copy of the package whose package manager and build tool are stand-ins
// that record what they were asked to do: what it says, what it installs, what it starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::write_file;

void stand_in(const fs::path& path, const std::string& body) {
  write_file(path, "#!/usr/bin/env bash\n" + body);
  ::chmod(path.c_str(), 0755);
}

TEST(StartCommand, SaysWhatItDoesShowsTheBuildAndInstallsOnlyWhatRunningNeeds) {
  testsupport::TempDir dir;
  const fs::path root = dir.path() / "package";
  fs::create_directories(root / "scripts");
  for (const char* name : {"zorp", "setup.sh"}) {
    fs::copy_file(fs::path(ZORP_SOURCE_DIR) / "scripts" / name, root / "scripts" / name);
  }
  const fs::path bin = dir.path() / "stand-ins";
  fs::create_directories(bin);
  const std::string log = (dir.path() / "calls.log").string();
  stand_in(bin / "dpkg", "exit 1\n");  // every package missing
  stand_in(bin / "sudo", "exec \"$@\"\n");
  stand_in(bin / "apt-get", "echo \"apt-get $*\" >> " + log + "\n");
  // The build tool: a configure does nothing; a build shows progress and leaves a shell that
  // says where it started.
  stand_in(bin / "cmake",
           "[ \"$1\" = --build ] || exit 0\n"
           "echo '[ 50%] Building CXX object shell/CMakeFiles/zorp_shell.dir/main_menu.cpp.o'\n"
           "echo '[100%] Linking CXX executable ../bin/zorp'\n"
           "mkdir -p \"$2/bin\"\n"
           "printf '#!/bin/sh\\necho \"shell started in $PWD\"\\n' > \"$2/bin/zorp\"\n"
           "chmod +x \"$2/bin/zorp\"\n");

  const std::string command = "PATH=" + bin.string() + ":$PATH bash " +
                              (root / "scripts" / "zorp").string() + " " +
                              (dir.path() / "runs").string() + " > out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << read_file("out.txt");
  const std::string out = read_file("out.txt");
  EXPECT_NE(out.find("Installing the Debian packages ZORP needs: cmake g++ make libncurses-dev\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Building the ZORP programs"), std::string::npos) << out;
  EXPECT_NE(out.find("[ 50%] Building CXX object"), std::string::npos) << out;
  EXPECT_NE(out.find("shell started in " + (dir.path() / "runs").string()), std::string::npos)
      << out;

  const std::string calls = read_file(log);
  EXPECT_NE(calls.find("install -y -qq cmake g++ make libncurses-dev\n"), std::string::npos)
      << calls;
  for (const char* test_only : {"libgtest-dev", "libbenchmark-dev", "tmux"}) {
    EXPECT_EQ(calls.find(test_only), std::string::npos) << test_only;
  }
}

}  // namespace
