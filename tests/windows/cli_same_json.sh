#!/usr/bin/env bash
# cli_same_json.sh HOST_CLI WINDOWS_CLI EMULATOR...
#
# zuvuruv-cli.exe, run under Wine by EMULATOR (scripts/wine-run.sh and the
# Windows Qt), gives byte for byte the standard output, standard error and
# exit status of the host's zuvuruv-cli built from the same sources, for a
# table of auspice, wedding, coin and dates calls and refusals.
set -uo pipefail
host=${1:?usage: cli_same_json.sh HOST_CLI WINDOWS_CLI EMULATOR...}
windows=${2:?usage: cli_same_json.sh HOST_CLI WINDOWS_CLI EMULATOR...}
shift 2
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
    "auspice --back 45 --prominent 90 --perform 120 --person1 01 --person2 05 --year 2569 --date 2026-12-15 --json"
    "auspice --back 0 --prominent 359.9 --perform 180 --person1 12 --person2 none --year 2570 --date 2026-12-15 --json"
    "auspice --back 45 --prominent 90 --perform 120 --person1 01 --person2 none --year 2569 --date 2026-12-15 --dates 2026-12-01:2027-01-31 --json"
    "marriage --groom 2489 --bride 2477 --groom-father 03 --bride-mother 12 --date 2026-12-15 --json"
    "marriage --groom 2510 --bride 2513 --date 2026-12-15 --dates 2026-12-01:2027-03-31 --json"
    "coin --stem 1 --branch 1 --year 2548 --month 01 --day 01 --json"
    "coin --stem 5 --branch 9 --year 2569 --month 12 --day 01 --json"
    "coin --stem 1 --branch 1 --year 2548 --month 02 --day 30 --json"
    "auspice --back 400 --prominent 90 --perform 120 --person1 01 --person2 none --year 2569 --json"
    "marriage --groom 2510 --bride 2513 --dates 2027-03-31:2026-12-01 --json"
)

failures=0
for call in "${cases[@]}"; do
    read -ra args <<<"$call"
    (cd "$work" && "$host" "${args[@]}" >host.out 2>host.err; echo $? >host.status)
    (cd "$work" && "${emulator[@]}" "$windows" "${args[@]}" >windows.out 2>windows.err; echo $? >windows.status)
    for part in status out err; do
        if ! cmp -s "$work/host.$part" "$work/windows.$part"; then
            echo "FAIL: $call: the $part differs (host, then Windows):"
            diff <(od -c "$work/host.$part" | head -20) <(od -c "$work/windows.$part" | head -20) | head -20
            failures=$((failures + 1))
        fi
    done
    [ -s "$work/host.out" ] || [ -s "$work/host.err" ] || { echo "FAIL: $call: no output at all"; failures=$((failures + 1)); }
done
echo "${#cases[@]} calls, $failures differences"
[ "$failures" -eq 0 ]
