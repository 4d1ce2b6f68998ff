#!/usr/bin/env bash
# Frndal's one entry point for players and developers:
#   ./run.sh play   installs what is missing, builds and starts the game
#   ./run.sh test   installs what is missing, builds and runs every test
#   ./run.sh harden installs what is missing, then the sanitizer build of the
#                   tests and the bounded fuzzing (scripts/harden.sh)
#   ./run.sh package installs what is missing, builds and makes the Debian
#                   package build/frndal_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"

BUILD=${FRNDAL_BUILD:-build}

# Debian packages the game, its build and its tests need.
PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev
  libjpeg-dev fonts-liberation qt6-translations-l10n
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-xkb-utils x11-utils imagemagick
  sway grim qt6-wayland libwayland-dev libxkbcommon-dev xkb-data
  openbox dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  desktop-file-utils valgrind
  clang libclang-rt-dev
  dpkg-dev file lintian appstream man-db
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" -j"$(nproc)"
}

case "${1:-}" in
  play)
    install_missing
    build
    exec "$BUILD/frndal/frndal"
    ;;
  test)
    install_missing
    build
    ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" --timeout 300
    ;;
  harden)
    install_missing
    exec scripts/harden.sh
    ;;
  package)
    install_missing
    build
    rm -f "$BUILD"/frndal_*.deb
    cpack --config "$BUILD/CPackConfig.cmake" -B "$BUILD"
    ;;
  *)
    echo "usage: $0 play|test|harden|package" >&2
    exit 2
    ;;
esac
