# The Debian packages of the two commands of the README, and their installation. Sourced by them.

# What building and running the programs needs, and what only the tests and benchmarks add.
ZORP_RUN_PACKAGES=(cmake g++ make libncurses-dev)
ZORP_TEST_PACKAGES=(libgtest-dev libbenchmark-dev tmux)

# zorp_install_packages <package>...: installs those of the packages that are missing, saying
# which.
zorp_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing the Debian packages ZORP needs: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}
