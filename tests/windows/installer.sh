#!/usr/bin/env bash
# installer.sh SETUP.exe
#
# The Windows installer under Wine, in the Wine prefix WINEPREFIX (the
# Windows tests' own, never the user's ~/.wine): a silent install (/S) puts
# the programs into Program Files with a Start-menu entry (the program's
# only: the updater has none) and an uninstaller registered with Windows;
# the installed zuvuruv-cli.exe writes a page and the installed Zuvuruv.exe
# starts and writes its settings; a silent uninstall then removes the
# programs, the entry and the registration, and keeps the user's settings.
set -uo pipefail
setup=${1:?usage: installer.sh SETUP.exe}
[ -n "${WINEPREFIX:-}" ] || { echo "installer.sh: WINEPREFIX must name the tests' Wine prefix"; exit 2; }
[ -f "$setup" ] || { echo "FAIL: no installer $setup (scripts/windows-build.sh makes it)"; exit 1; }
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
for name in $(compgen -e | grep '^QT_\|^WINEQT_'); do unset "$name"; done
status=0
fail() { echo "FAIL: $*"; status=1; }
windows_var() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TOVANE-Zuvuruv'
registered() { wine reg query "$key" /v DisplayName /reg:64 >/dev/null 2>&1; }

program_files=$(windows_var ProgramW6432)
install_dir=$(unix_path "$program_files\\TOVANE\\Zuvuruv")
menu=$(unix_path "$(windows_var ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs\\TOVANE")
settings=$(unix_path "$(windows_var APPDATA)\\TOVANE\\TovaneAuspice.ini")
[ -n "$install_dir" ] && [ -n "$menu" ] && [ -n "$settings" ] || { echo "FAIL: Wine names no folders"; exit 1; }
rm -f "$settings"

# ------------------------------------------------------------ the install
wine "$setup" /S || fail "the silent install ended with status $?"
for file in Zuvuruv.exe UpdateTOVANE.exe zuvuruv-cli.exe Uninstall.exe Zuvuruv.ico HOROSCOPE.INI \
        platforms/qwindows.dll fonts/Umpush.ttf Qt6Core.dll libstdc++-6.dll; do
    [ -f "$install_dir/$file" ] || fail "not installed: $file"
done
[ -f "$menu/Zuvuruv.lnk" ] || fail "no Start-menu entry"
[ "$(find "$menu" -type f 2>/dev/null | wc -l)" -eq 1 ] || fail "the menu holds more than the program: $(ls "$menu")"
registered || fail "no uninstaller registered with Windows"

# -------------------------------------------------- the installed programs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && wine "$install_dir/zuvuruv-cli.exe" auspice --back 45 --prominent 90 --perform 120 \
    --person1 01 --person2 none --year 2569 --pdf out.pdf) || fail "the installed zuvuruv-cli.exe ended with status $?"
head -c 5 "$work/out.pdf" 2>/dev/null | grep -q '%PDF-' || fail "the installed zuvuruv-cli.exe wrote no PDF"

WINEQT_QPA_PLATFORM=offscreen wine "$install_dir/Zuvuruv.exe" >"$work/program.out" 2>"$work/program.err" &
started=0
for _ in $(seq 120); do
    if grep -q '^Run=True' "$settings" 2>/dev/null; then started=1; break; fi
    sleep 0.5
done
wine taskkill /F /IM Zuvuruv.exe >/dev/null 2>&1
wait
((started)) || fail "the installed Zuvuruv.exe did not start (its settings say no run): $(cat "$work/program.err")"
grep -qi "^Current=.*Program Files.TOVANE.Zuvuruv" "$settings" || fail "the settings do not name the installed folder"

# ---------------------------------------------------------- the uninstall
# The uninstaller copies itself away and runs from there: wait for it.
wine "$install_dir/Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
for _ in $(seq 120); do
    [ -e "$install_dir" ] || break
    sleep 0.5
done
[ ! -e "$install_dir" ] || fail "left behind: $(find "$install_dir" | head)"
[ ! -e "$menu/Zuvuruv.lnk" ] || fail "the Start-menu entry stays"
registered && fail "the uninstaller stays registered"
[ -f "$settings" ] && grep -q '^Run=True' "$settings" || fail "the user's settings were not kept"
rm -f "$settings"
[ "$status" -eq 0 ] && echo "installed, ran and uninstalled"
exit "$status"
