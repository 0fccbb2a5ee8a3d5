# shellcheck shell=bash
# Shell functions the project's scripts share (sourced, not run).

# ensure_packages NAME...
# Installs those of the Debian packages that are not installed yet, with
# apt-get (through sudo when not root), and says which.
ensure_packages() {
    local missing=() p sudo=""
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# release_sources CODENAME
# The machine's own apt sources (one-line and deb822 files alike, "deb" and
# "deb-src" entries) for the release and its -updates and -security suites,
# as "URI SUITE COMPONENTS..." lines, each once: what a fresh root or a
# source download is pointed at, so that no script names a mirror.
release_sources() {
    local codename=$1 files=() f
    {
        [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
        for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && files+=("$f"); done
        ((${#files[@]})) && awk '
            { sub(/#.*/, "") }
            $1 == "deb" || $1 == "deb-src" {
                i = 2
                if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                line = $i " " $(i + 1)
                for (j = i + 2; j <= NF; j++) line = line " " $j
                print line
            }' "${files[@]}"
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk '
                function flush(   n, u, s, i, j, uris, suites) {
                    if (types ~ /(^| )deb(-src)?( |$)/ && tolower(enabled) != "no") {
                        n = split(uri, uris, " "); s = split(suite, suites, " ")
                        for (i = 1; i <= n; i++) for (j = 1; j <= s; j++) print uris[i], suites[j], comps
                    }
                    types = uri = suite = comps = ""; enabled = "yes"; key = ""
                }
                BEGIN { enabled = "yes" }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ { if (key == "uris") uri = uri " " $0; next }
                {
                    key = tolower(substr($0, 1, index($0, ":") - 1))
                    value = substr($0, index($0, ":") + 1); gsub(/^[ \t]+|[ \t]+$/, "", value)
                    if (key == "types") types = value
                    else if (key == "uris") uri = value
                    else if (key == "suites") suite = value
                    else if (key == "components") comps = value
                    else if (key == "enabled") enabled = value
                }
                END { flush() }' "$f"
        done
    } | awk -v c="$codename" '$2 == c || $2 == c "-updates" || $2 == c "-security"' |
        sed 's/[[:space:]]\+/ /g; s/ $//' | awk '!seen[$0]++'
}
