#!/usr/bin/env bash
# Merivald's figures, as medians of several runs on this machine in one go:
#   start to the first frame on the screen, against a bare Qt window with one label;
#   peak resident memory of both;
#   one force choice (QBENCHMARK);
#   drawing every picture with the build-time tool;
#   with a Windows build: start of merivald.exe under Wine to its first shown window, against a
#   bare Windows API window with one text, and the size of merivald.exe.
# Usage: bench/figures.sh [build folder] [runs] [Windows build folder]
#   (defaults: build, 15, build-windows; the Windows part is left out when that folder has no
#   build: ./build.sh windows makes it)
# Needs what ./build.sh installs; runs its own X server (Xvfb, no window manager) with a session
# bus of its own, and its own Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
windows=${3:-build-windows}
((runs >= 10)) || { echo "figures.sh: take at least ten runs" >&2; exit 2; }

for tool in Xvfb:xvfb dbus-daemon:dbus-daemon /usr/bin/time:time; do
    command -v "${tool%%:*}" >/dev/null || { echo "figures.sh: install the Debian package ${tool#*:}" >&2; exit 1; }
done
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target bench >/dev/null

scratch=$(mktemp -d)
server= bus=
finish() {
    [ ! -d "$scratch/wine" ] || WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
    for process in $bus $server; do
        kill "$process" 2>/dev/null
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT

# Xvfb picks a free display and writes its number to the pipe.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
read -r -t 20 number <"$scratch/display"
export DISPLAY=:$number QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
unset WAYLAND_DISPLAY

# The display's session bus, as a desktop gives its programs, with its folders in the scratch
# folder; not a desktop's bus, nor one that the D-Bus library would launch for the display.
mkdir "$scratch/bus"
mkfifo "$scratch/bus/address"
HOME=$scratch/bus XDG_RUNTIME_DIR=$scratch/bus dbus-daemon --session --nofork --nopidfile \
    --address="unix:dir=$scratch/bus" --print-address=3 3>"$scratch/bus/address" 2>/dev/null &
bus=$!
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$scratch/bus/address"
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

calc() { awk "BEGIN { print $1 }"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: milliseconds to the first frame and the peak resident set in KiB. The probe's own
# peak is far below either program's, and /usr/bin/time reports the larger of the two.
measure() { # label, program and its arguments
    local label=$1 ms
    shift
    ms=$(/usr/bin/time -f %M -o "$scratch/rss" "$build/bench/first_frame" "$@")
    echo "$ms" >>"$scratch/$label.ms"
    cat "$scratch/rss" >>"$scratch/$label.kib"
}

measure warmup "$build/window/qt/merivald"
measure warmup "$build/bench/bare_window"
for ((run = 0; run < runs; ++run)); do # interleaved, so drifts of the machine hit all alike
    measure merivald "$build/window/qt/merivald"
    measure bare "$build/bench/bare_window"
    measure sized "$build/bench/bare_window" 702 542
done

merivald_ms=$(median <"$scratch/merivald.ms")
bare_ms=$(median <"$scratch/bare.ms")
merivald_kib=$(median <"$scratch/merivald.kib")
bare_kib=$(median <"$scratch/bare.kib")
sized_ms=$(median <"$scratch/sized.ms")
sized_kib=$(median <"$scratch/sized.kib")
echo "Medians of $runs runs each, on $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo
echo "Start to first frame (target: within 1.15 x the bare window)"
printf '  merivald     %8.1f ms\n  bare window  %8.1f ms\n  ratio        %8.2f\n' \
    "$merivald_ms" "$bare_ms" "$(calc "$merivald_ms / $bare_ms")"
printf '  (the bare window at 702 x 542: %.1f ms, ratio %.2f)\n' \
    "$sized_ms" "$(calc "$merivald_ms / $sized_ms")"
echo "Peak resident memory (target: within 6 MiB of the bare window)"
printf '  merivald     %8.1f MiB\n  bare window  %8.1f MiB\n  difference   %8.1f MiB\n' \
    "$(calc "$merivald_kib / 1024")" "$(calc "$bare_kib / 1024")" \
    "$(calc "($merivald_kib - $bare_kib) / 1024")"
printf '  (the bare window at 702 x 542: %.1f MiB, difference %.1f MiB)\n' \
    "$(calc "$sized_kib / 1024")" "$(calc "($merivald_kib - $sized_kib) / 1024")"

echo "One force choice (target: under 100 microseconds), median of $runs QBENCHMARK runs"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_forcechoice" -median "$runs" 2>/dev/null |
    awk '/^RESULT/ { name = $0; sub(/.*choose\(\):"/, "", name); sub(/":$/, "", name) }
         /per iteration/ { printf "  %-46s %8.1f us\n", name, $1 * 1000 }'

echo "Drawing every picture (draw_pictures: the thirteen banners, logo and icon, written out)"
font=$(sed -n 's/^MERIVALD_LETTERING_FACE:FILEPATH=//p' "$build/CMakeCache.txt")
for ((run = 0; run < runs; ++run)); do
    start=$(date +%s%N)
    "$build/pictures/draw_pictures" "$font" "$scratch/pictures"
    echo $((($(date +%s%N) - start) / 1000)) >>"$scratch/draw.us"
done
printf '  draw_pictures %7.1f ms\n' "$(calc "$(median <"$scratch/draw.us") / 1000")"

[ -f "$windows/CMakeCache.txt" ] || exit 0
command -v wine >/dev/null || { echo "figures.sh: install the Debian packages wine and wine32:i386" >&2; exit 1; }
if ! probe=$(/usr/lib/wine/wine --version 2>&1); then
    echo "figures.sh: no figures of merivald.exe: this machine cannot run 32-bit programs ($probe)" >&2
    exit 0
fi
cmake --build "$windows" --target bench >/dev/null
program=$windows/window/win32/merivald.exe
bare=$windows/bench/win32/bare_window.exe

# One prefix for every run, its wineserver kept running between them (warm), on the same Xvfb.
mkdir -m 700 "$scratch/home"
export HOME=$scratch/home WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir "$WINEPREFIX"
wineserver -p
wineboot -i >"$scratch/wineboot.log" 2>&1 ||
    { echo "figures.sh: making the Wine prefix (wineboot -i) failed:" >&2; cat "$scratch/wineboot.log" >&2; exit 1; }
start() { # label, program
    wine "$windows/bench/win32/first_window.exe" "$2" | tr -d "\r" >>"$scratch/$1.wine.ms"
}
start warmup "$program"
start warmup "$bare"
for ((run = 0; run < runs; ++run)); do
    start merivald "$program"
    start bare "$bare"
done
merivald_ms=$(median <"$scratch/merivald.wine.ms")
bare_ms=$(median <"$scratch/bare.wine.ms")
echo "Windows program under $(wine --version), warm wineserver"
echo "Start to first shown window (target: at most 1.10 x the bare window)"
printf '  merivald.exe     %8.1f ms\n  bare window      %8.1f ms\n  ratio            %8.2f\n' \
    "$merivald_ms" "$bare_ms" "$(calc "$merivald_ms / $bare_ms")"
i686-w64-mingw32-strip -o "$scratch/stripped.exe" "$program"
printf '  size of merivald.exe %8.1f KiB (%.1f KiB without debug information)\n' \
    "$(calc "$(stat -c %s "$program") / 1024")" "$(calc "$(stat -c %s "$scratch/stripped.exe") / 1024")"
