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
  libqrencode-dev zbar-tools
  qt6-translations-l10n
)

# The lock files of apt and dpkg; a program that installs holds one of them.
zq614_package_locks=(
  /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock
  /var/lib/apt/lists/lock /var/cache/apt/archives/lock
)
zq614_lock_wait_seconds=300

# Prints "PID (name)" of a process that holds a lock of the package manager,
# or nothing. /proc/locks names a locked file by device and inode.
zq614_lock_holder() {
  local lock device inode id pid
  for lock in "${zq614_package_locks[@]}"; do
    [ -e "$lock" ] || continue
    device="$(stat -c %d "$lock")"
    inode="$(stat -c %i "$lock")"
    id="$(printf '%02x:%02x:%s' $(((device >> 8) & 0xfff)) \
      $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$inode")"
    # Lines with "->" are processes waiting for a lock, not holding it.
    pid="$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks 2>/dev/null)"
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo "another program"))"
      return 0
    fi
  done
}

# Waits, saying so, while another program installs or updates packages.
zq614_wait_for_package_manager() {
  local holder waited=0
  while holder="$(zq614_lock_holder)" && [ -n "$holder" ]; do
    if [ "$waited" -eq 0 ]; then
      echo "Waiting for the package manager: process $holder is using it" \
        "(up to $((zq614_lock_wait_seconds / 60)) minutes)..." >&2
    fi
    if [ "$waited" -ge "$zq614_lock_wait_seconds" ]; then
      echo "The package manager is still busy; trying anyway." >&2
      return 0
    fi
    sleep 2
    waited=$((waited + 2))
  done
  if [ "$waited" -gt 0 ]; then echo "The package manager is free again." >&2; fi
}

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
  # apt-get waits for dpkg's lock by itself, but not for the lock of the
  # package lists that its update takes.
  local wait=(-o "DPkg::Lock::Timeout=$zq614_lock_wait_seconds")
  zq614_wait_for_package_manager
  "${sudo[@]}" apt-get "${wait[@]}" update -qq
  zq614_wait_for_package_manager
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# Configures (first time) and builds the tree in $ZQ614_BUILD.
zq614_build() {
  if [ ! -f "$ZQ614_BUILD/CMakeCache.txt" ]; then
    cmake -S "$ZQ614_ROOT" -B "$ZQ614_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$ZQ614_BUILD" -j"$(nproc)"
}
