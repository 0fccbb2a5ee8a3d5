#!/usr/bin/env bash
# wine-run.sh QT_DIR PROGRAM.exe [ARGS...]
#
# Runs a cross-built Windows program under Wine as ctest's
# CMAKE_CROSSCOMPILING_EMULATOR (scripts/windows-test.sh sets it), with what
# a test program needs around it:
#  - the Windows Qt's DLLs and MinGW's runtime DLLs found through WINEPATH,
#    so that the test programs need no copies beside them;
#  - Qt's variables passed on: Wine does not give a Windows program the
#    QT_* variables of its environment, but gives it WINEQT_* ones as QT_*,
#    so every QT_* variable (QT_QPA_PLATFORM=offscreen from the tests'
#    properties) is also set as WINEQT_*; QT_PLUGIN_PATH points to the Windows
#    Qt's plugins unless it is already set;
#  - Wine's own messages off (WINEDEBUG=-all) and no Mono or Gecko set-up;
#  - a QtTest program's log on standard output (see below).
# The Wine prefix is WINEPREFIX (windows-test.sh makes one in the build
# folder). The exit status is the program's.
set -euo pipefail

qt=${1:?usage: wine-run.sh QT_DIR PROGRAM.exe [ARGS...]}
shift
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

windows_path() { local p; p=$(readlink -f "$1"); echo "Z:${p//\//\\}"; }

export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$mingw_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(windows_path "$qt/plugins")}
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')

# A QtTest program (one in tests-bin/) without a console writes its log to
# the debugger's channel, not to standard output: it is asked for a log
# file, which is then put on standard output for ctest.
program=$1
if [[ $(basename "$(dirname "$program")") == tests-bin && " $* " != *" -o "* ]]; then
    log=$(mktemp --suffix=.txt)
    trap 'rm -f "$log"' EXIT
    status=0
    wine "$@" -o "$(windows_path "$log"),txt" || status=$?
    cat "$log"
    exit "$status"
fi
exec wine "$@"
