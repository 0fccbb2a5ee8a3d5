#!/usr/bin/env bash
# Builds the programs and tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (ZUVURUV_SANITIZE=ON) and runs
# the tests that drive windows under them. Any report fails its test.
#
#   scripts/sanitize-gui-tests.sh               the window tests
#   scripts/sanitize-gui-tests.sh -R tst_startup  other ctest arguments instead
#
# The build is niced; the first one takes a while (nothing of the ordinary
# build can be reused).
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZUVURUV_ASAN_DIR:-$ROOT_DIR/build-asan}"
GUI_TESTS='tst_(leavevalidation|handlerguard|datadiskprompt|controls|mainwindow|startup|extratab|updaterwindow|updates|auspicetab|marriagetab|cointab|dateswindow|reportoutput|thaidialogs)$'

args=("$@")
((${#args[@]})) || args=(-R "$GUI_TESTS")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZUVURUV_SANITIZE=ON "${launcher[@]}" >/dev/null
nice cmake --build "$BUILD_DIR" -j"$(nproc)"

# Leaks are reported only where they are the program's own: the system's
# font and display libraries keep caches until the process ends.
SUPPRESSIONS="$BUILD_DIR/lsan.supp"
cp "$ROOT_DIR/scripts/sanitize-lsan.supp" "$SUPPRESSIONS"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "${args[@]}"
