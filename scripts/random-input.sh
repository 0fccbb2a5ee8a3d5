#!/usr/bin/env bash
# Seeded random input against the desktop program, on a virtual screen
# (Xvfb, 1024x768) with a small window manager (openbox), sent by xdotool:
# clicks in the window and its dialogs, Tab, Return, Escape, digits, Thai
# text, Ctrl+W and tab switches. Meant for the sanitizer build
# (scripts/sanitize-gui-tests.sh builds it), where any report stops the
# program and is kept.
#
#   scripts/random-input.sh [options]
#     -p PROGRAM   the program (default build-asan/bin/Zuvuruv)
#     -s SEED      the seed (default: from the clock; always logged)
#     -n EVENTS    stop after this many events (default 2000)
#     -t SECONDS   stop after this long (default 600)
#     -o FOLDER    where the log and the reports go (default a new folder
#                  under /tmp)
#     -r LOG       replay the events of an earlier run's log instead
#
# The program runs from a copy of its folder with a throwaway HOME and
# settings folder, so it never touches real settings. It is started again
# whenever it ends; a window other than the main window (a message box, a
# preview, a dialog) mostly gets Escape. Every event is logged with the
# seed and its number ("event.log"), so a failure can be replayed with -r.
# The summary gives events sent, restarts, sanitizer reports and the lines
# the program wrote to standard error; the status is 1 when there was a
# sanitizer report or a crash.
#
# Needs xvfb, openbox and xdotool (apt-get install xvfb openbox xdotool).
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PROGRAM="$ROOT_DIR/build-asan/bin/Zuvuruv"
SEED=""
MAX_EVENTS=2000
MAX_SECONDS=600
OUT=""
REPLAY=""
while getopts "p:s:n:t:o:r:" opt; do
    case "$opt" in
        p) PROGRAM="$OPTARG" ;;
        s) SEED="$OPTARG" ;;
        n) MAX_EVENTS="$OPTARG" ;;
        t) MAX_SECONDS="$OPTARG" ;;
        o) OUT="$OPTARG" ;;
        r) REPLAY="$OPTARG" ;;
        *) sed -n '2,27p' "$0"; exit 2 ;;
    esac
done
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "random-input: $tool is missing (apt-get install xvfb openbox xdotool)" >&2; exit 2; }
done
[ -x "$PROGRAM" ] || { echo "random-input: no program at $PROGRAM" >&2; exit 2; }
[ -n "$SEED" ] || SEED=$(( $(date +%s) % 32768 ))
[ -n "$OUT" ] || OUT="$(mktemp -d /tmp/random-input.XXXXXX)"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
LOG="$OUT/event.log"
: > "$LOG"

# A throwaway copy of the program's folder and a throwaway home.
WORK="$(mktemp -d /tmp/random-input-work.XXXXXX)"
cp -a "$(dirname "$PROGRAM")" "$WORK/program"
RUN_PROGRAM="$WORK/program/$(basename "$PROGRAM")"
mkdir -p "$WORK/home/.config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/runtime"
unset QT_QPA_PLATFORM SESSION_MANAGER

cat > "$WORK/lsan.supp" < "$ROOT_DIR/scripts/sanitize-lsan.supp"
export ASAN_OPTIONS="log_path=$OUT/sanitizer:halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$OUT/sanitizer:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp:print_suppressions=0"

# A free display.
DISPLAY_NUMBER=90
while [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] || [ -e "/tmp/.X$DISPLAY_NUMBER-lock" ]; do
    DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1))
done
export DISPLAY=":$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
PROGRAM_PID=""
WM_PID=""
cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$OUT/openbox.log" 2>&1 &
WM_PID=$!
sleep 0.5

THAI_TEXTS=(ชวด ฉลู ขาล เถาะ มะโรง "01 = มกราคม" "05 = มะโรง" กุน "ฤกษ์" "๒๕๖๙")
RUNS=0
RESTARTS=0
CRASHES=0
EVENTS=0
MAIN_WINDOW=""

log() { echo "$*" >> "$LOG"; }

start_program() {
    RUNS=$((RUNS + 1))
    (cd "$WORK/program" && exec "$RUN_PROGRAM") >>"$OUT/stdout.log" 2>"$OUT/stderr.$RUNS.log" &
    PROGRAM_PID=$!
    log "# run $RUNS: pid $PROGRAM_PID"
    MAIN_WINDOW=""
    for _ in $(seq 200); do
        MAIN_WINDOW="$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name 'Zuvuruv' 2>/dev/null | head -1 || true)"
        [ -n "$MAIN_WINDOW" ] && break
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$MAIN_WINDOW" ] && xdotool windowactivate "$MAIN_WINDOW" 2>/dev/null || true
}

program_ended() {
    local status=0
    wait "$PROGRAM_PID" 2>/dev/null || status=$?
    log "# run $RUNS ended with status $status"
    # 0: closed; 1: could not work; anything else (a signal, a sanitizer
    # halt) is a crash.
    if [ "$status" -gt 1 ]; then CRASHES=$((CRASHES + 1)); fi
    PROGRAM_PID=""
}

# One event: its xdotool arguments, chosen from the seeded generator.
random_event() {
    local window="$1" geometry x y w h r
    geometry="$(xdotool getwindowgeometry --shell "$window" 2>/dev/null || true)"
    w=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    w=${w:-286}; h=${h:-454}
    x=$((RANDOM % w)); y=$((RANDOM % h))
    r=$((RANDOM % 100))
    if [ "$window" != "$MAIN_WINDOW" ]; then
        # A dialog, a preview or another window of the program.
        if [ "$r" -lt 60 ]; then echo "key Escape"
        elif [ "$r" -lt 85 ]; then echo "mousemove --window $window $x $y click 1"
        elif [ "$r" -lt 92 ]; then echo "key Return"
        elif [ "$r" -lt 96 ]; then echo "key Tab"
        else echo "key ctrl+w"; fi
        return
    fi
    if [ "$r" -lt 34 ]; then echo "mousemove --window $window $x $y click 1"
    elif [ "$r" -lt 44 ]; then echo "key Tab"
    elif [ "$r" -lt 48 ]; then echo "key shift+Tab"
    elif [ "$r" -lt 55 ]; then echo "key Return"
    elif [ "$r" -lt 59 ]; then echo "key Escape"
    elif [ "$r" -lt 70 ]; then echo "type $((RANDOM % 1000))"
    elif [ "$r" -lt 76 ]; then
        echo "type ${THAI_TEXTS[$((RANDOM % ${#THAI_TEXTS[@]}))]}"
    elif [ "$r" -lt 78 ]; then echo "key ctrl+w"
    elif [ "$r" -lt 82 ]; then echo "key ctrl+Tab"
    elif [ "$r" -lt 85 ]; then echo "key ctrl+Next"
    elif [ "$r" -lt 89 ]; then
        # A click on one of the four tabs' captions.
        echo "mousemove --window $window $((8 + (RANDOM % 4) * 66)) 12 click 1"
    elif [ "$r" -lt 93 ]; then echo "key Down"
    elif [ "$r" -lt 96 ]; then echo "key Up"
    elif [ "$r" -lt 98 ]; then echo "key BackSpace"
    else echo "key ctrl+a"; fi
}

# The window that gets the next event: the active one when it is the
# program's, else the main window.
target_window() {
    local active
    active="$(xdotool getactivewindow 2>/dev/null || true)"
    if [ -n "$active" ] && xdotool search --onlyvisible --pid "$PROGRAM_PID" '' 2>/dev/null | grep -qx "$active"; then
        echo "$active"
    else
        echo "$MAIN_WINDOW"
    fi
}

# From here on a failing xdotool call (a window that went away in between)
# is part of the game, not an error of the script.
set +e
log "# seed $SEED, program $PROGRAM, at most $MAX_EVENTS events or $MAX_SECONDS s"
RANDOM=$SEED
STARTED=$(date +%s)
start_program
if [ -n "$REPLAY" ]; then
    mapfile -t REPLAY_EVENTS < <(grep -E '^event ' "$REPLAY")
fi
while [ "$EVENTS" -lt "$MAX_EVENTS" ] && [ $(( $(date +%s) - STARTED )) -lt "$MAX_SECONDS" ]; do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        program_ended
        RESTARTS=$((RESTARTS + 1))
        start_program
        continue
    fi
    if [ -n "$REPLAY" ]; then
        [ "$EVENTS" -lt "${#REPLAY_EVENTS[@]}" ] || break
        # Logged windows are from the earlier run: the same roles here.
        args="$(cut -d' ' -f7- <<<"${REPLAY_EVENTS[$EVENTS]}")"
        args="$(sed -E "s/--window [0-9]+/--window $(target_window)/" <<<"$args")"
    else
        window="$(target_window)"
        [ -n "$window" ] || { sleep 0.1; continue; }
        args="$(random_event "$window")"
    fi
    EVENTS=$((EVENTS + 1))
    # Keys go to the focused window: the target is made the active one.
    target="$(grep -oE -- '--window [0-9]+' <<<"$args" | cut -d' ' -f2)"
    [ -z "$target" ] && target="$(target_window)"
    args="${args/#key /key --clearmodifiers }"
    log "event $EVENTS seed $SEED window $target $args"
    active="$(xdotool getactivewindow 2>/dev/null)"
    [ "$active" = "$target" ] || xdotool windowactivate "$target" >/dev/null 2>&1
    # shellcheck disable=SC2086
    eval "xdotool $args" >/dev/null 2>&1 || true
    sleep 0.05
done

# The last run ends through its window's close button, as a user ends it.
if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    for _ in $(seq 20); do
        window="$(target_window)"
        [ "$window" = "$MAIN_WINDOW" ] && break
        xdotool windowactivate --sync "$window" key Escape >/dev/null 2>&1
        sleep 0.2
    done
    # Alt+F4 through the window manager, which asks the window to close.
    xdotool windowactivate --sync "$MAIN_WINDOW" key alt+F4 >/dev/null 2>&1
    for _ in $(seq 100); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$PROGRAM_PID" 2>/dev/null && { log "# the last run did not close; killed"; kill "$PROGRAM_PID"; }
    program_ended
fi

REPORTS=$(cat "$OUT"/sanitizer.* 2>/dev/null | grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' || true)
STDERR_LINES=$(cat "$OUT"/stderr.*.log 2>/dev/null | grep -v '^$' | wc -l)
{
    echo "seed:              $SEED"
    echo "events sent:       $EVENTS"
    echo "runs:              $RUNS (restarts: $RESTARTS)"
    echo "crashes:           $CRASHES"
    echo "sanitizer reports: $REPORTS"
    echo "stderr lines:      $STDERR_LINES"
    echo "log:               $OUT"
} | tee "$OUT/summary.txt"
if [ "$STDERR_LINES" -gt 0 ]; then
    echo "standard error (distinct lines):"
    cat "$OUT"/stderr.*.log | sort | uniq -c | sort -rn | head -20
fi
[ "$REPORTS" -eq 0 ] && [ "$CRASHES" -eq 0 ]
