#!/usr/bin/env bash
# Installs what is missing, builds Merivald, then opens its window (./build.sh run)
# or runs every test (./build.sh test). Quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the project needs, to build, to run and to test.
packages=(
    cmake g++ make                 # the build
    qt6-base-dev qt6-qpa-plugins   # Qt 6 Widgets and its X11 platform plugin
    libfreetype-dev                # glyph outlines for the banner lettering
    fonts-liberation2              # Liberation Serif and Sans for lettering and labels
    xvfb xauth openbox x11-utils xdotool   # tests on a real X server with a window manager
    libx11-dev                     # the tests read the real window back through Xlib
    time libxdamage-dev            # start-up and peak memory in bench/figures.sh
    binutils-mingw-w64-i686 cpp    # compiles the Windows resource script
    desktop-file-utils             # validates the desktop entry
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    sudo=; ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() { # build directory, extra CMake options
    local dir=$1; shift
    [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    build build
    if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
        echo "merivald: no display reachable (DISPLAY='${DISPLAY:-}'); start it from a desktop session" >&2
        exit 1
    fi
    exec build/window/qt/merivald
    ;;
test)
    build build
    ctest --test-dir build --output-on-failure
    # The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-asan -DMERIVALD_SANITIZE=ON
    ctest --test-dir build-asan --output-on-failure
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
