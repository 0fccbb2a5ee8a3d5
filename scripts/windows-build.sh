#!/usr/bin/env bash
# windows-build.sh [--tests]
#
# Builds the Windows programs on Debian: Zuvuruv.exe, UpdateTOVANE.exe and
# zuvuruv-cli.exe in build-windows/bin/, with everything they need to run
# beside them: the data files, Qt's Thai translation, the Qt DLLs, the
# platforms/, styles/ and imageformats/ plugins, MinGW's runtime DLLs and
# the free Thai fonts (fonts/).
# The folder can be copied to a Windows machine as it is.
#
# Steps, each timed:
#  1. Qt for Windows, from scripts/windows-qt.sh (made once a machine, about
#     36 minutes; reused afterwards).
#  2. The data files (calendar files, pictures, documents) are made by the
#     project's own tools, which run on the host: a host build of the same
#     sources in build-windows/host/ builds only those tools and their data.
#     It is kept apart from build/ so that neither disturbs the other, and
#     it always matches the sources being cross-built (build/ may be older or
#     configured otherwise); the shared compiler cache makes it quick.
#  3. The cross build in build-windows/ with the MinGW-w64 g++ (posix
#     threads) and the same warning flags as on Linux, chain-loading
#     cmake/mingw-w64-x86_64.cmake from the Windows Qt's toolchain file;
#     ctest runs its tests through scripts/wine-run.sh.
#  4. The DLLs and plugins, the fonts and the icon are put beside the
#     programs.
#  5. makensis builds the installer, build-windows/TOVANE-Zuvuruv-VERSION-setup.exe
#     (packaging/windows/Zuvuruv.nsi).
#
# --tests  also builds the QtTest programs (build-windows/tests-bin/);
#          scripts/windows-test.sh runs them under Wine.
#
# Every compile runs at the lowest priority (nice 19). Needs root or sudo
# only to install missing packages and to make the Qt cache folder.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZUVURUV_WINDOWS_BUILD_DIR:-$ROOT_DIR/build-windows}"
HOST_DIR="$BUILD_DIR/host"
TOOLCHAIN="$ROOT_DIR/cmake/mingw-w64-x86_64.cmake"
# shellcheck source=scripts/lib.sh
source "$ROOT_DIR/scripts/lib.sh"
MINGW=x86_64-w64-mingw32

tests=OFF
while (($#)); do
    case $1 in
        --tests) tests=ON ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;;
        *) echo "windows-build: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

say() { echo "windows-build: $*" >&2; }
die() { echo "windows-build: $*" >&2; exit 1; }
started=$(date +%s)
step_started=$started
took() {
    local now s
    now=$(date +%s); s=$((now - step_started)); step_started=$now
    say "$(printf '%-34s %3d min %02d s' "$1" $((s / 60)) $((s % 60)))"
}

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    # the host build of the data tools
    qt6-base-dev qt6-base-dev-tools libgl-dev libswe-dev
    fonts-thai-tlwg fonts-noto-cjk fonts-dejavu-core   # also shipped: fonts/
    qt6-l10n-tools                 # lrelease: the Thai translation of Qt's own dialogs
    # the cross build
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    nsis                           # makensis: the installer
)
ensure_packages "${PACKAGES[@]}"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# ------------------------------------------------------------ 1. Qt

qt=$("$ROOT_DIR/scripts/windows-qt.sh")
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || die "no Windows Qt in '$qt'"
took "Qt for Windows"

# ---------------------------------------------- 2. the data, made on the host

if [ ! -f "$HOST_DIR/build.ninja" ]; then
    cmake -S "$ROOT_DIR" -B "$HOST_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
fi
nice -n 19 cmake --build "$HOST_DIR" -j"$(nproc)" --target zuvuruv_program_data zuvuruv-icon-gen zuvuruv-cli >&2
took "the data files (host tools)"

# ------------------------------------------------------ 3. the cross build

cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DZUVURUV_HOST_DATA_DIR="$HOST_DIR/bin" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT_DIR/scripts/wine-run.sh;$qt" \
    -DBUILD_TESTING="$tests" "${launcher[@]}" >/dev/null
took "configuring"
nice -n 19 cmake --build "$BUILD_DIR" -j"$(nproc)" >&2
took "building"

# ------------------------------------------- 4. the DLLs beside the programs

bin="$BUILD_DIR/bin"
runtime_dirs=(
    "$qt/bin"
    "$(dirname "$("$MINGW-g++-posix" -print-file-name=libstdc++-6.dll)")"
    "/usr/$MINGW/lib"
)
# The DLL a module imports, by name, that is not Windows' own.
imports() { "$MINGW-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
find_runtime() {
    local d
    for d in "${runtime_dirs[@]}"; do
        [ -f "$d/$1" ] && { echo "$d/$1"; return 0; }
    done
    return 1
}

# The plugins: the Windows platform (and the offscreen one, for runs without
# a screen), the Windows styles and every image format.
for dir in platforms styles imageformats; do
    mkdir -p "$bin/$dir"
done
cp -u "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$bin/platforms/"
cp -u "$qt/plugins/styles/"*.dll "$bin/styles/"
cp -u "$qt/plugins/imageformats/"*.dll "$bin/imageformats/"

# Every DLL the programs and plugins import, and the ones those import.
queue=("$bin"/*.exe "$bin"/platforms/*.dll "$bin"/styles/*.dll "$bin"/imageformats/*.dll)
declare -A seen=()
while ((${#queue[@]})); do
    module=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        if found=$(find_runtime "$dll"); then
            cp -u "$found" "$bin/"
            queue+=("$found")
        fi
    done < <(imports "$module")
done
# The free Thai fonts the pages fall back on where Windows has no CordiaUPC
# (report/Fonts.cpp adds the fonts/ folder beside the program), with their
# licence: GPL-2+ with the font exception, which allows shipping them.
mkdir -p "$bin/fonts"
for font in Umpush Umpush-Bold Garuda Garuda-Bold; do
    cp -u "/usr/share/fonts/truetype/tlwg/$font.ttf" "$bin/fonts/"
done
cp -u /usr/share/doc/fonts-tlwg-umpush-ttf/copyright "$bin/fonts/copyright-tlwg.txt"

for exe in Zuvuruv.exe UpdateTOVANE.exe zuvuruv-cli.exe; do
    [ -f "$bin/$exe" ] || die "$exe was not built"
done
# What is shipped carries no debug information (the test programs in
# tests-bin/ keep theirs); stripped, the folder is a fraction of its size.
for module in "$bin"/*.exe "$bin"/*.dll "$bin"/*/*.dll; do
    "$MINGW-strip" --strip-unneeded "$module"
done

# The program's icon for the Start menu, the installer and the list of
# installed programs, drawn by the host's icon tool.
"$HOST_DIR/tools-bin/zuvuruv-icon-gen" --ico "$bin/Zuvuruv.ico" 16 24 32 48 64 256
took "putting the DLLs beside them"

# ------------------------------------------------------------ 5. installer

# One File line for each file of the program's folder, and the matching
# Delete lines (deepest folders removed last, and only when empty).
version=$(sed -n 's/^project(Zuvuruv VERSION \([0-9.]*\).*/\1/p' "$ROOT_DIR/CMakeLists.txt")
[ -n "$version" ] || die "no version in CMakeLists.txt"
nsis="$BUILD_DIR/installer"
mkdir -p "$nsis"
windows() { local p=$1; echo "${p//\//\\}"; }
{
    while IFS= read -r dir; do
        rel=${dir#"$bin"}
        echo "SetOutPath \"\$INSTDIR$(windows "$rel")\""
        find "$dir" -maxdepth 1 -type f | LC_ALL=C sort | while IFS= read -r file; do
            echo "File \"$file\""
        done
    done < <(find "$bin" -type d | LC_ALL=C sort)
} >"$nsis/files.nsh"
{
    find "$bin" -type f | LC_ALL=C sort | while IFS= read -r file; do
        echo "Delete \"\$INSTDIR$(windows "${file#"$bin"}")\""
    done
    find "$bin" -mindepth 1 -type d | LC_ALL=C sort -r | while IFS= read -r dir; do
        echo "RMDir \"\$INSTDIR$(windows "${dir#"$bin"}")\""
    done
} >"$nsis/unfiles.nsh"
setup="$BUILD_DIR/TOVANE-Zuvuruv-$version-setup.exe"
nice -n 19 makensis -V2 -DVERSION="$version" -DBINDIR="$bin" -DFILES="$nsis/files.nsh" \
    -DUNFILES="$nsis/unfiles.nsh" -DOUTFILE="$setup" "$ROOT_DIR/packaging/windows/Zuvuruv.nsi" >&2 ||
    die "makensis could not build the installer"
took "the installer"

s=$(($(date +%s) - started))
say "$(printf 'done in %d min %02d s: %s (%s), %s' $((s / 60)) $((s % 60)) "$bin" "$(du -sh "$bin" | cut -f1)" "$setup")"
