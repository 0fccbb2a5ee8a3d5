#!/usr/bin/env bash
# desktop_metadata.sh SOURCE_PACKAGING_DIR BUILD_PACKAGING_DIR
# Validates the menu entries with desktop-file-validate and the metainfo
# with appstreamcli (offline); exits 77 (skipped) when neither tool is here.
set -uo pipefail
src=$1
out=$2

have_desktop=$(command -v desktop-file-validate || true)
have_appstream=$(command -v appstreamcli || true)
if [ -z "$have_desktop" ] && [ -z "$have_appstream" ]; then
    echo "SKIP: neither desktop-file-validate nor appstreamcli is installed"
    exit 77
fi

status=0
if [ -n "$have_desktop" ]; then
    for entry in "$src"/*.desktop; do
        # desktop-file-validate exits 0 on hints; it prints errors and warnings.
        report=$(desktop-file-validate "$entry" 2>&1)
        if [ $? -ne 0 ] || grep -Eq 'error:|warning:' <<<"$report"; then
            echo "FAIL: $entry"; echo "$report"; status=1
        else
            echo "ok: $(basename "$entry")"
        fi
    done
else
    echo "desktop-file-validate is not installed: menu entries not checked"
fi
if [ -n "$have_appstream" ]; then
    for metainfo in "$out"/*.metainfo.xml; do
        [ -e "$metainfo" ] || { echo "FAIL: no metainfo in $out"; status=1; continue; }
        if ! appstreamcli validate --no-net "$metainfo"; then
            echo "FAIL: $metainfo"; status=1
        fi
    done
else
    echo "appstreamcli is not installed: metainfo not checked"
fi
exit $status
