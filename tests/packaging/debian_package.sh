#!/usr/bin/env bash
# debian_package.sh CPACK BUILD_DIR VERSION
# Makes the Debian package with cpack into a temporary folder and checks it:
# its name and fields, every file a desktop system needs, the links in bin,
# the icons' sizes, the manual page against the installed zuvuruv-cli's own
# help, the copyright and changelog files, the unpacked zuvuruv-cli writing
# a page from another folder, and lintian's verdict: any error (E:) or
# warning (W:) fails, and so does an executable without the distribution's
# hardening (bindnow, fortified functions). Exits 77 (skipped) when dpkg-deb is not installed.
set -euo pipefail
cpack=$1
build=$2
version=$3

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg >/dev/null; then
    echo "SKIP: dpkg-deb is not installed"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/zuvuruv_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    ls -l "$work/out"
    echo "FAIL: no zuvuruv_${version}_${arch}.deb"
    exit 1
fi

# ------------------------------------------------------------------ fields
[ "$(dpkg-deb -f "$deb" Package)" = zuvuruv ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
              qt6-qpa-plugins fonts-thai-tlwg fonts-dejavu-core libthai0; do
    sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends" | grep -xF -- "$needed" >/dev/null || fail "Depends lacks $needed"
done

# ---------------------------------------------------------------- contents
dpkg-deb -c "$deb" >"$work/contents"
# "./usr/bin/Zuvuruv -> ../lib/zuvuruv/Zuvuruv" and "./usr/lib/zuvuruv/Zuvuruv"
listed() { awk '{ print $6 ($7 == "->" ? " -> " $8 : "") }' "$work/contents" | grep -xF -- "$1" >/dev/null; }
app=io.github.tovane.Zuvuruv
expected=(
    ./usr/share/applications/$app.desktop
    ./usr/share/applications/io.github.tovane.UpdateTOVANE.desktop
    ./usr/share/metainfo/$app.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$app.svg
    ./usr/share/man/man1/zuvuruv-cli.1.gz
    ./usr/share/man/man1/Zuvuruv.1.gz
    ./usr/share/man/man1/UpdateTOVANE.1.gz
    ./usr/share/doc/zuvuruv/copyright
    ./usr/share/doc/zuvuruv/changelog.gz
    ./usr/lib/zuvuruv/HOROSCOPE.INI
    ./usr/lib/zuvuruv/logo.bmp
    ./usr/lib/zuvuruv/Auspice_Version.txt
    ./usr/lib/zuvuruv/qtbase_th.qm
)
for size in 16 32 48 64 128 256; do
    expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/$app.png)
done
for program in Zuvuruv zuvuruv-cli UpdateTOVANE; do
    expected+=(./usr/lib/zuvuruv/$program "./usr/bin/$program -> ../lib/zuvuruv/$program")
    grep -q "^-rwxr-xr-x .* \./usr/lib/zuvuruv/$program\$" "$work/contents" || fail "$program is not executable"
done
for path in "${expected[@]}"; do
    listed "$path" || fail "missing: $path"
done
if grep -Eq ' \./(usr/local|build|home|tmp|root)/' "$work/contents"; then
    fail "files outside /usr:"; grep -E ' \./(usr/local|build|home|tmp|root)/' "$work/contents"
fi

# ------------------------------------------------------- the unpacked files
root="$work/root"
dpkg-deb -x "$deb" "$root"

# Each PNG's width and height (bytes 16-23 of its IHDR) match its folder.
for size in 16 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
    [ -f "$png" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

# The desktop entries start what the package installs, with its icon.
for entry in "$root"/usr/share/applications/*.desktop; do
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -L "$root/usr/bin/$program" ] || fail "$(basename "$entry") starts $program, not in /usr/bin"
    [ "$icon" = "$app" ] || fail "$(basename "$entry") shows the icon $icon"
done
grep -qx 'NoDisplay=true' "$root/usr/share/applications/io.github.tovane.UpdateTOVANE.desktop" ||
    fail "the updater appears in the menu"

# zuvuruv-cli started through its link from another folder finds its data
# and writes a page.
cli="$root/usr/bin/zuvuruv-cli"
mkdir -p "$work/elsewhere"
if (cd "$work/elsewhere" && XDG_CONFIG_HOME="$work/config" "$cli" auspice --back 45 --prominent 90 \
        --perform 120 --person1 01 --person2 none --year 2569 --pdf out.pdf); then
    head -c 5 "$work/elsewhere/out.pdf" | grep '%PDF-' >/dev/null || fail "zuvuruv-cli wrote no PDF"
else
    fail "the installed zuvuruv-cli could not write a page"
fi

# The manual page names every command of the installed zuvuruv-cli and
# every option of each command.
man_text=$(gzip -dc "$root/usr/share/man/man1/zuvuruv-cli.1.gz" | sed 's/\\-/-/g; s/\\f[BIRP]//g')
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9-]*\)  .*/\1/p')
[ -n "$commands" ] || fail "zuvuruv-cli --help lists no command"
for command in $commands; do
    grep -qx "\.SS $command" <<<"$man_text" || fail "the manual page lacks the command $command"
    section=$(awk -v head=".SS $command" '$0 == head { on = 1; next } /^\.S[SH] / { on = 0 } on' <<<"$man_text")
    for option in $("$cli" "$command" --help | grep -o -- '^ *--[a-z0-9-]*'); do
        grep -A1 -x '\.TP' <<<"$section" | grep -- "^$option\( \|$\)" >/dev/null ||
            fail "the manual page lacks $command $option"
    done
done
for status in 0 1 2; do
    grep -A1 -x '\.TP' <<<"$man_text" | grep -x "\.B $status" >/dev/null || fail "the manual page lacks exit status $status"
done
# Every manual page reads without a warning and names its program.
for page in "$root"/usr/share/man/man1/*.1.gz; do
    name=$(basename "$page" .1.gz)
    gzip -dc "$page" | grep -q "^$name \\\\- " || fail "$name.1 does not start its NAME with $name"
    if command -v groff >/dev/null; then
        warnings=$(gzip -dc "$page" | preconv 2>/dev/null | groff -man -ww -z -Tutf8 2>&1 || true)
        [ -z "$warnings" ] || fail "groff warns about $name.1: $warnings"
    fi
done

# ------------------------------------------------- copyright and changelog
copyright="$root/usr/share/doc/zuvuruv/copyright"
if [ -f "$copyright" ]; then
    head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+ licence"
    grep -qxF "Upstream-Contact: $(dpkg-deb -f "$deb" Maintainer)" "$copyright" ||
        fail "the copyright file's contact is not the package's maintainer"
fi
changelog="$root/usr/share/doc/zuvuruv/changelog.gz"
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" | head -1 | grep -qxF "zuvuruv ($version) unstable; urgency=medium" ||
        fail "the changelog does not start with version $version: $(gzip -dc "$changelog" | head -1)"
    # gzip -n: no file name and a zero time stamp in the header.
    [ "$(od -An -tu1 -j3 -N5 "$changelog" | tr -s ' ')" = " 0 0 0 0 0" ] ||
        fail "the changelog is compressed with a name or a time stamp"
fi

# ------------------------------------------------------------------ lintian
# Debian's own checks of the package: an error or a warning fails, the
# informational notes (I:, P:) do not.
if command -v lintian >/dev/null; then
    lintian --no-cfg --fail-on none --display-info "$deb" >"$work/lintian.log" 2>&1 || fail "lintian could not run"
    cat "$work/lintian.log"
    if grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
        fail "lintian: $(grep -cE '^[EW]: ' "$work/lintian.log") error(s) or warning(s)"
    fi
    # The executables carry the distribution's hardening: fortified
    # functions and relocations bound at start.
    if grep -E ' hardening-no-(bindnow|fortify-functions)( |$)' "$work/lintian.log" >/dev/null; then
        fail "lintian: an executable lacks the hardening flags"
    fi
else
    fail "lintian is not installed (scripts/setup.sh installs it)"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; package contents:"
    cat "$work/contents"
    exit 1
fi
echo "zuvuruv_${version}_${arch}.deb: $(wc -l <"$work/contents") entries, all checks passed"
