#!/usr/bin/env bash
# windows-test.sh [CTEST ARGS...]
#
# Builds the Windows programs and their QtTest programs
# (scripts/windows-build.sh --tests) and runs the tests with ctest under
# Wine, on Qt's offscreen platform: the same suite as on Linux, on Windows.
# Arguments go to ctest (for example -R tst_cli to run some tests only).
#
# Wine runs in its own prefix, build-windows/wine/ (made on the first run,
# a few minutes), so that the user's ~/.wine is left alone; each test program
# is started by scripts/wine-run.sh, ctest's CMAKE_CROSSCOMPILING_EMULATOR.
# Tests that are not QtTest programs run as on Linux (cmake, python3), with
# Wine for the Windows executable they check.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZUVURUV_WINDOWS_BUILD_DIR:-$ROOT_DIR/build-windows}"
export ZUVURUV_WINDOWS_BUILD_DIR="$BUILD_DIR"
# shellcheck source=scripts/lib.sh
source "$ROOT_DIR/scripts/lib.sh"

say() { echo "windows-test: $*" >&2; }
started=$(date +%s)
step_started=$started
took() {
    local now s
    now=$(date +%s); s=$((now - step_started)); step_started=$now
    say "$(printf '%-34s %3d min %02d s' "$1" $((s / 60)) $((s % 60)))"
}

PACKAGES=(
    wine wine64                    # wine runs the 64-bit programs
    python3 python3-icalendar      # the .ics read-back test
)
ensure_packages "${PACKAGES[@]}"

"$ROOT_DIR/scripts/windows-build.sh" --tests
step_started=$(date +%s)

export WINEPREFIX="$BUILD_DIR/wine"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    nice -n 19 wineboot -i >/dev/null 2>&1
    took "making the Wine prefix"
fi
# Qt's offscreen platform on Windows reads its fonts from one folder
# (QT_QPA_FONTDIR, not searched below): the host's fonts (the Thai, CJK and
# DejaVu families the tests draw with) are linked into build-windows/fonts/.
fonts="$BUILD_DIR/fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
find /usr/share/fonts \( -name '*.ttf' -o -name '*.otf' -o -name '*.ttc' \) -exec ln -sf {} "$fonts/" \;
fonts=$(readlink -f "$fonts")
export QT_QPA_FONTDIR="Z:${fonts//\//\\}"

# One Wine server for the whole run, rather than one per test program, and
# Wine's own background programs (services.exe and the like) started once,
# here, with their output going nowhere: started by the first test instead,
# they would keep ctest's output pipe open and ctest would wait for ever.
nice -n 19 wineserver -p || true    # one may be running already
trap 'wineserver -k 2>/dev/null || true' EXIT
nice -n 19 wine cmd /c exit </dev/null >/dev/null 2>&1 || true

status=0
# Two test programs at a time on two cores: most of a test's time under
# Wine is waiting (process starts, the lock tests' waits).
(cd "$BUILD_DIR" && nice -n 19 ctest --output-on-failure --timeout 600 -j"$(nproc)" "$@") || status=$?
took "the tests under Wine"
exit "$status"
