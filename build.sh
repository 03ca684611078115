#!/usr/bin/env bash
# Installs what is missing, builds Merivald, then opens its window (./build.sh run), runs every
# test (./build.sh test) or builds just the 32-bit Windows program (./build.sh windows).
# Quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the project needs, to build, to run and to test.
packages=(
    cmake g++ make                 # the build
    qt6-base-dev qt6-qpa-plugins   # Qt 6 Widgets and its X11 platform plugin
    libfreetype-dev                # glyph outlines for the banner lettering
    fonts-liberation2              # Liberation Serif and Sans for the heading and labels
    fonts-urw-base35               # Nimbus Roman for the banner lettering
    xvfb xauth openbox x11-utils xdotool   # tests on a real X server with a window manager
    qt6-gtk-platformtheme          # tests the window under a GTK desktop's theme
    libx11-dev                     # the tests read the real window back through Xlib
    time libxdamage-dev            # start-up and peak memory in bench/figures.sh
    desktop-file-utils             # validates the desktop entry
    g++-mingw-w64-i686 binutils-mingw-w64-i686   # cross-builds the 32-bit Windows program
    wine wine32:i386               # runs it and its tests (needs the i386 architecture)
    fonts-wine                     # Wine's own faces: MS Sans Serif, Tahoma
    doctest-dev                    # the Windows test programs
)

# wine32 is an i386 package: dpkg must know the architecture before apt can find it.
sudo=; ((EUID == 0)) || sudo=sudo
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for wine32"
    $sudo dpkg --add-architecture i386
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() { # build directory, extra CMake options
    local dir=$1; shift
    [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# The Windows program, cross-built in build-windows/ with the pictures the host build drew.
build_windows() {
    command -v i686-w64-mingw32-g++-win32 >/dev/null ||
        { echo "i686-w64-mingw32-g++-win32 not found: install the Debian package g++-mingw-w64-i686" >&2; exit 1; }
    command -v wine >/dev/null && dpkg-query -W wine32:i386 >/dev/null 2>&1 ||
        { echo "Wine not found: install the Debian packages wine and wine32:i386" >&2; exit 1; }
    [ -f build-windows/CMakeCache.txt ] ||
        cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DMERIVALD_HOST_BUILD="$PWD/build"
    cmake --build build-windows --parallel "$(nproc)"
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
    # The Windows program and its tests, under Wine; the host build drew its pictures.
    build_windows
    ctest --test-dir build-windows --output-on-failure
    # The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-asan -DMERIVALD_SANITIZE=ON
    ctest --test-dir build-asan --output-on-failure
    ;;
windows)
    # Only as much of the host build as the pictures need.
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --parallel "$(nproc)" --target picture_files win32_definition
    build_windows
    echo "$PWD/build-windows/window/win32/merivald.exe"
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
