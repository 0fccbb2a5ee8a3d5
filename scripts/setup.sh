#!/usr/bin/env bash
# Shared set-up for ./run and ./test: installs the Debian packages the build
# needs (only when one is missing), then configures and builds the project.
# Sourced, not run: the caller gets BUILD_DIR.
set -euo pipefail

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZUVURUV_BUILD_DIR:-$ROOT_DIR/build}"
# shellcheck source=scripts/lib.sh
source "$ROOT_DIR/scripts/lib.sh"

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-l10n-tools                 # lrelease: the Thai translation of Qt's own dialogs
    libswe-dev libbenchmark-dev
    libxcb1-dev                    # bench_first_window waits for the X server to map a window
    fonts-thai-tlwg fonts-noto-cjk fonts-dejavu-core
    libthai0                       # Qt breaks Thai text into words with it (loaded at run time)
    libfontconfig-dev              # the program reads the font configuration on a second thread at start
    desktop-file-utils appstream   # the tests' checks of the menu entries and metainfo
    python3 python3-icalendar      # the tests read the .ics files back with a real parser
    # the package test: cpack's dpkg-shlibdeps reads the executables with
    # file; dpkg-deb unpacks the package, lintian checks it, groff reads
    # the manual pages
    file dpkg-dev lintian groff-base
)

ensure_packages "${PACKAGES[@]}"

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD_DIR" -j"$(nproc)"
