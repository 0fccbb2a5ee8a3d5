#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each of them.
#
#   scripts/fuzz.sh                 every target for 60 seconds
#   scripts/fuzz.sh --runs 10000000 every target for ten million executions
#   scripts/fuzz.sh --time 300 fuzz_cli fuzz_calendar
#
# The seed corpus of each target is made from the data that comes with the
# program (build/bin, built first when missing) and the seeds in
# fuzz/seeds/; what a run finds new is kept in build-fuzz/corpus/. A finding
# stops its target with the input saved as build-fuzz/crash-*; the summary
# at the end lists executions, speed and findings per target.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FUZZ_DIR="${ZUVURUV_FUZZ_DIR:-$ROOT_DIR/build-fuzz}"
PROGRAM_DIR="${ZUVURUV_BUILD_DIR:-$ROOT_DIR/build}/bin"
ALL_TARGETS=(fuzz_codepage fuzz_ini_read fuzz_ini_write fuzz_calendar fuzz_numbers fuzz_cli)

limit=(-max_total_time=60)
targets=()
while (($#)); do
    case "$1" in
        --runs) limit=(-runs="$2"); shift 2 ;;
        --time) limit=(-max_total_time="$2"); shift 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
((${#targets[@]})) || targets=("${ALL_TARGETS[@]}")

for p in clang; do
    if ! command -v "$p" >/dev/null; then
        SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang
    fi
done

if [ ! -f "$PROGRAM_DIR/HOROSCOPE.INI" ]; then
    source "$ROOT_DIR/scripts/setup.sh"
fi
if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT_DIR" -B "$FUZZ_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVURUV_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build "$FUZZ_DIR" --target fuzzers -j"$(nproc)"

# Seeds: the first KiB of each shipped text file, and fuzz/seeds/<target>.
seed_corpus() {
    local target=$1 dir="$FUZZ_DIR/corpus/$1"
    mkdir -p "$dir"
    case "$target" in
        fuzz_codepage|fuzz_ini_read|fuzz_ini_write|fuzz_calendar)
            for f in "$PROGRAM_DIR"/*.INI "$PROGRAM_DIR"/*.TXT "$PROGRAM_DIR"/*.txt; do
                [ -f "$f" ] && head -c 1024 "$f" > "$dir/seed-$(basename "$f")"
            done ;;
    esac
    if [ -d "$ROOT_DIR/fuzz/seeds/$target" ]; then
        cp "$ROOT_DIR/fuzz/seeds/$target"/* "$dir"/ 2>/dev/null || true
    fi
    echo "$dir"
}

summary=()
status=0
for target in "${targets[@]}"; do
    corpus=$(seed_corpus "$target")
    log="$FUZZ_DIR/$target.log"
    echo "== $target (${limit[*]})"
    case "$target" in
        fuzz_numbers) max_len=64 ;;
        fuzz_cli) max_len=512 ;;
        *) max_len=1024 ;;
    esac
    if (cd "$FUZZ_DIR" && "fuzz-bin/$target" "${limit[@]}" -max_len=$max_len -print_final_stats=1 \
            -artifact_prefix="$FUZZ_DIR/$target-" "$corpus" > "$log" 2>&1); then
        finding="none"
    else
        finding="FOUND: see $log"
        status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    summary+=("$target: $runs executions, $speed/s, findings: $finding")
    tail -n 3 "$log"
done

echo
echo "Summary"
printf '  %s\n' "${summary[@]}"
exit $status
