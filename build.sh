#!/usr/bin/env bash
# Installs what is missing, builds Merivald, then opens its window (./build.sh run), runs every
# test (./build.sh test) or builds just the 32-bit Windows program (./build.sh windows).
# Quick when nothing changed. The tests run in stages, each to its end whatever the others did;
# the summary names the stages that failed.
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
    dbus-daemon                    # and with a session bus of their own
    qt6-gtk-platformtheme          # tests the window under a GTK desktop's theme
    libx11-dev                     # the tests read the real window back through Xlib
    time libxdamage-dev            # start-up and peak memory in bench/figures.sh
    desktop-file-utils             # validates the desktop entry
    g++-mingw-w64-i686 binutils-mingw-w64-i686   # cross-builds the 32-bit Windows program
    wine wine32:i386               # runs it and its tests (needs the i386 architecture)
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64   # the 64-bit test build of it
    wine64                         # runs that where the machine cannot run 32-bit programs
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

# A Windows build, cross-built with the pictures the host build drew.
build_windows() { # build directory, toolchain file in cmake/
    build "$1" -DCMAKE_TOOLCHAIN_FILE="cmake/$2" -DMERIVALD_HOST_BUILD="$PWD/build"
}

run_tests() { # build directory
    local status=0
    ctest --test-dir "$1" --output-on-failure || status=$?
    # ctest shows only the name of a skipped test; the reason, once.
    grep -h '^wine-run: skipped' "$1/Testing/Temporary/LastTest.log" 2>/dev/null | sort -u || true
    return "$status"
}

host_stage() {
    build build
    run_tests build
}
# The Windows program that users get, and its tests under 32-bit Wine.
windows_stage() {
    build_windows build-windows mingw-w64-i686.cmake
    run_tests build-windows
}
# The same sources and tests for x86-64 under 64-bit Wine, which every machine here can run.
windows64_stage() {
    build_windows build-windows64 mingw-w64-x86_64.cmake
    run_tests build-windows64
}
# The whole host suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitizer_stage() {
    build build-asan -DMERIVALD_SANITIZE=ON
    run_tests build-asan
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
    stages=(host windows windows64 sanitizer)
    failed=()
    for stage in "${stages[@]}"; do
        echo "build.sh: stage $stage"
        # In a shell of its own, which the first failing command ends; errexit holds there only
        # outside a condition, hence the status read afterwards.
        set +e
        (set -e; "${stage}_stage")
        status=$?
        set -e
        ((status == 0)) || failed+=("$stage")
    done
    if ((${#failed[@]})); then
        echo "build.sh: stages failed: ${failed[*]} (of ${stages[*]})" >&2
        exit 1
    fi
    echo "build.sh: every stage passed: ${stages[*]}"
    ;;
windows)
    # Only as much of the host build as the pictures need.
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --parallel "$(nproc)" --target picture_files win32_definition
    build_windows build-windows mingw-w64-i686.cmake
    echo "$PWD/build-windows/window/win32/merivald.exe"
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
