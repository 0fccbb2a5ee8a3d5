#!/usr/bin/env bash
# changelog.sh NEWS PACKAGE VERSION MAINTAINER DATE OUTPUT
# Writes the package's changelog in Debian's format from NEWS, compressed
# with gzip -n (no name, no time stamp), so the same NEWS always gives the
# same bytes. Each "VERSION (YYYY-MM-DD)" heading of NEWS becomes an entry
# with its "- " items. When NEWS has no heading for VERSION, an entry that
# only names the version comes first, dated DATE (YYYY-MM-DD).
set -euo pipefail
news=$1 package=$2 version=$3 maintainer=$4 date=$5 output=$6

rfc2822() { LC_ALL=C date -u -d "$1 12:00:00" -R; }

entries=$(awk '
    /^[0-9][0-9.]*[0-9] \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/ {
        if (n++) print "END"
        print "VERSION", $1, substr($2, 2, 10); next
    }
    !n { next }
    /^- / { print "ITEM", substr($0, 3); next }
    /^  [^ ]/ { print "MORE", substr($0, 3); next }
    /^[ \t]*$/ { next }
    { print "BAD", $0 }
    END { if (n) print "END" }' "$news")
if grep -q '^BAD' <<<"$entries"; then
    echo "changelog.sh: $news: a line that is neither a heading, an item nor its continuation:" >&2
    grep '^BAD' <<<"$entries" | cut -c5- >&2
    exit 1
fi

{
    if ! grep -q "^VERSION $version " <<<"$entries"; then
        printf '%s (%s) unstable; urgency=medium\n\n  * Version %s.\n\n -- %s  %s\n\n' \
            "$package" "$version" "$version" "$maintainer" "$(rfc2822 "$date")"
    fi
    while read -r kind rest; do
        case $kind in
            VERSION)
                read -r v d <<<"$rest"
                printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$v"
                when=$(rfc2822 "$d") ;;
            ITEM) printf '  * %s\n' "$rest" ;;
            MORE) printf '    %s\n' "$rest" ;;
            END) printf '\n -- %s  %s\n\n' "$maintainer" "$when" ;;
        esac
    done <<<"$entries"
} | sed '$d' | gzip -n -9 >"$output.part"
mv "$output.part" "$output"
