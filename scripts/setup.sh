# Sourced by ./run and ./test: installs the Debian packages the build needs
# (only those missing) and configures and builds the tree incrementally.
set -euo pipefail

ZQ614_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZQ614_BUILD="${ZQ614_BUILD:-$ZQ614_ROOT/build}"

zq614_packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-serialport-dev libgl-dev
  xvfb xdotool
  poppler-utils dpkg-dev
)

# Installs the given Debian packages that are not installed yet.
zq614_install() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (first time) and builds the tree in $ZQ614_BUILD.
zq614_build() {
  if [ ! -f "$ZQ614_BUILD/CMakeCache.txt" ]; then
    cmake -S "$ZQ614_ROOT" -B "$ZQ614_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$ZQ614_BUILD" -j"$(nproc)"
}
