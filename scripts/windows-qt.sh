#!/usr/bin/env bash
# windows-qt.sh [--print-prefix]
#
# Makes Qt for 64-bit Windows, once a machine, and prints where it is.
#
# The Qt is Debian's own: the source package qt6-base of exactly the host
# Qt's version (its moc, rcc and uic are the host's, QT_HOST_PATH=/usr), with
# Debian's security patches (the cve-* ones) and none of its Debian-specific
# ones, cross-built with the MinGW-w64 g++ of the posix thread model through
# cmake/mingw-w64-x86_64.cmake. It holds only what the programs and their
# tests use: Core, Gui, Widgets, PrintSupport, Test, the Windows and offscreen
# platform plugins, the Windows styles and the image formats, with Qt's own
# zlib, libpng, libjpeg, PCRE2, HarfBuzz, FreeType and double-conversion, so
# that nothing but MinGW's runtime DLLs is needed beside it.
#
# It is installed into $ZUVURUV_WINDOWS_CACHE (default
# /var/cache/zuvuruv-windows) as qt-VERSION-KEY, KEY a hash of the recipe
# below (configure options, which patches, its revision), the toolchain file
# and the versions of the MinGW and host Qt packages: a change to any of them
# makes a new Qt, and an existing one is reused as it is (a change to this
# script's comments or messages does not cost a rebuild). The installed Qt
# can be moved as a whole: its qt.toolchain.cmake is given the toolchain file
# by the caller (QT_CHAINLOAD_TOOLCHAIN_FILE), not from where it was when Qt
# was built.
#
# The build (about 36 minutes of two cores) runs at the lowest priority
# (nice 19). Messages and the time of each step go to standard error; the
# installed Qt's folder is the one line on standard output.
#
# --print-prefix  prints the folder the Qt is (or would be) installed in,
#                 and builds nothing.
#
# Needs root, or sudo, for apt-get (missing packages) and to make the cache
# folder; the source is fetched through a private apt configuration whose
# deb-src entries are derived from this machine's own apt sources, so the
# machine's apt settings and package lists are left as they are.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TOOLCHAIN="$ROOT_DIR/cmake/mingw-w64-x86_64.cmake"
CACHE_DIR="${ZUVURUV_WINDOWS_CACHE:-/var/cache/zuvuruv-windows}"
# shellcheck source=scripts/lib.sh
source "$ROOT_DIR/scripts/lib.sh"

print_prefix=0
while (($#)); do
    case $1 in
        --print-prefix) print_prefix=1 ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;;
        *) echo "windows-qt: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

say() { echo "windows-qt: $*" >&2; }
die() { echo "windows-qt: $*" >&2; exit 1; }
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
    cmake ninja-build patch xz-utils
    dpkg-dev                      # dpkg-source unpacks the source package
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    qt6-base-dev qt6-base-dev-tools   # the host Qt: its version, moc, rcc, uic
)
# The packages whose versions make the Qt what it is (part of its key).
KEY_PACKAGES=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    qt6-base-dev qt6-base-dev-tools
)

# ------------------------------------------------------------- the recipe
# Raise RECIPE when the way Qt is made changes in a way the options below do
# not show.
RECIPE=1
# Debian's security fixes only: its other patches adapt Qt to Debian's own
# builds (cross-building Debian packages, privacy of its documents, its
# shared zstd) and have no place in a Windows Qt.
PATCHES='cve-*'
# Debian's source lacks src/3rdparty/wintab, which pen tablet support of the
# Windows platform plugin needs: no tablet events. PrintSupport's Windows
# code needs the DirectWrite font engine, which comes with direct2d.
CONFIGURE_OPTIONS=(
    -xplatform win32-g++
    -release -shared -nomake examples -nomake tests
    -no-pkg-config -no-opengl -no-dbus -no-icu -no-zstd
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-concurrent -no-feature-tabletevent
)
CMAKE_OPTIONS=(
    -G Ninja
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_direct2d=ON
)

ensure_packages "${PACKAGES[@]}"

# The host Qt's version: the source package is fetched at exactly this one.
src_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${src_version#*:}
qt_version=${qt_version%%[+-]*}
key=$( {
    echo "recipe $RECIPE"
    printf '%s\n' "patches $PATCHES" "${CONFIGURE_OPTIONS[@]}" "${CMAKE_OPTIONS[@]}"
    cat "$TOOLCHAIN"
    dpkg-query -W -f='${Package} ${Version}\n' "${KEY_PACKAGES[@]}"
} | sha256sum | cut -c1-12)
prefix="$CACHE_DIR/qt-$qt_version-$key"

if ((print_prefix)); then echo "$prefix"; exit 0; fi

started=$(date +%s)
step_started=$started
took() {
    local now s
    now=$(date +%s); s=$((now - step_started)); step_started=$now
    say "$(printf '%-34s %3d min %02d s' "$1" $((s / 60)) $((s % 60)))"
}

if [ -f "$prefix/.complete" ]; then
    say "reusing Qt $qt_version for Windows in $prefix"
    echo "$prefix"
    exit 0
fi

if ! mkdir -p "$CACHE_DIR" 2>/dev/null || [ ! -w "$CACHE_DIR" ]; then
    $SUDO install -d -o "$(id -u)" -g "$(id -g)" "$CACHE_DIR"
fi
exec 9>"$CACHE_DIR/.lock-$key"
flock 9                     # one maker at a time; a second caller then reuses
if [ -f "$prefix/.complete" ]; then
    say "reusing Qt $qt_version for Windows in $prefix"
    echo "$prefix"
    exit 0
fi
rm -rf --one-file-system "$prefix"

work="$CACHE_DIR/work-$key"
rm -rf --one-file-system "$work"
mkdir -p "$work"
say "building Qt $qt_version for Windows (Debian's qt6-base $src_version) into $prefix"

# ------------------------------------------------------------ the source

# shellcheck disable=SC1091
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || die "/etc/os-release names no release (VERSION_CODENAME)"
release_sources "$codename" | sed 's/^/deb-src /' >"$work/sources.list"
[ -s "$work/sources.list" ] || die "apt's sources name no mirror for $codename"

# A private apt: its own source list, package lists and cache, so that the
# machine's apt is not changed. The download runs as the caller (apt's
# sandbox user could not write the private folders).
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
apt_private=(
    -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o APT::Sandbox::User="$(id -un)"
)
apt-get -qq "${apt_private[@]}" update >&2 || die "apt-get update of the deb-src entries failed"
(cd "$work/src" && apt-get -qq "${apt_private[@]}" source --download-only "qt6-base=$src_version" >&2) ||
    die "could not fetch the source package qt6-base $src_version"
took "fetching the source"

dpkg-source --skip-patches -x "$work/src/qt6-base_${src_version#*:}.dsc" "$work/qtbase" >/dev/null ||
    die "dpkg-source could not unpack qt6-base $src_version"
applied=()
while read -r patch _; do
    # shellcheck disable=SC2254
    case ${patch,,} in
        $PATCHES)
            patch -d "$work/qtbase" -p1 -s --no-backup-if-mismatch <"$work/qtbase/debian/patches/$patch" ||
                die "Debian's $patch does not apply"
            applied+=("$patch") ;;
    esac
done < <(sed 's/#.*//' "$work/qtbase/debian/patches/series" | grep -v '^[[:space:]]*$')
say "applied Debian's security patches: ${applied[*]:-none}"
took "unpacking and patching"

# ------------------------------------------------------- configure, build

mkdir -p "$work/build"
(cd "$work/build" && nice -n 19 "$work/qtbase/configure" -prefix "$prefix" "${CONFIGURE_OPTIONS[@]}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${CMAKE_OPTIONS[@]}" \
    >"$work/configure.log" 2>&1) || { tail -n 40 "$work/configure.log" >&2; die "configure failed (log: $work/configure.log)"; }
took "configuring"

nice -n 19 cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; die "the build failed (log: $work/build.log)"; }
took "building"

nice -n 19 cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log" >&2; die "the install failed (log: $work/install.log)"; }
{
    echo "Qt $qt_version for x86_64-w64-mingw32, from Debian's qt6-base $src_version"
    echo "security patches: ${applied[*]:-none}"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) by scripts/windows-qt.sh"
    dpkg-query -W -f='${Package} ${Version}\n' "${KEY_PACKAGES[@]}"
} >"$prefix/.complete"
rm -rf --one-file-system "$work"
took "installing"

s=$(($(date +%s) - started))
say "$(printf 'done in %d min %02d s; %s in %s' $((s / 60)) $((s % 60)) "$(du -sh "$prefix" | cut -f1)" "$prefix")"
echo "$prefix"
