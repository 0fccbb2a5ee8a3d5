#!/usr/bin/env bash
# fresh-root-test.sh [--new-root] [CHECKOUT]
#
# Runs ./test as a new user would: in a fresh minimal Debian root of this
# machine's release, from a clean clone of CHECKOUT's committed HEAD
# (default: the checkout that holds this script). Nothing but what
# debootstrap's minbase variant, git and ca-certificates bring is there
# beforehand, so a package that scripts/setup.sh forgets fails the run.
#
# The minimal root is made once per machine with debootstrap and kept as a
# tarball in /var/cache/zuvuruv-ci/ (ZUVURUV_CI_CACHE to change it); each run
# unpacks a new copy, which is removed afterwards. --new-root makes the
# tarball again (it is also made again when older than 30 days). The Debian
# mirror, its suites and apt's own settings (proxy, validity checks) come
# from this machine's apt configuration, so apt inside the root reaches the
# archive the same way as apt here.
#
# Needs root (it re-runs itself through sudo) for debootstrap, chroot and
# the mounts of /proc, /dev, /dev/pts and /sys.
#
# Exit status: that of ./test in the root; 125 when the root itself could
# not be made or entered (no debootstrap, the mirror failed, no mounts), so
# that a caller can tell that apart from a failing test.
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

NO_ROOT=125
new_root=0
checkout=""
while (($#)); do
    case $1 in
        --new-root) new_root=1 ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d; s/^# \{0,1\}//; p}' "$0"; exit 0 ;;
        -*) echo "fresh-root-test: unknown option $1" >&2; exit 2 ;;
        *) checkout=$1 ;;
    esac
    shift
done
checkout=$(cd "${checkout:-"$(dirname "${BASH_SOURCE[0]}")/.."}" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        args=()
        ((new_root)) && args+=(--new-root)
        exec sudo --preserve-env=ZUVURUV_CI_CACHE,http_proxy,https_proxy,no_proxy \
            "$(readlink -f "$0")" "${args[@]}" "$checkout"
    fi
    echo "fresh-root-test: needs root (debootstrap, chroot and mounts)" >&2
    exit 2
fi

# The checkout may belong to another user than root: git is told to trust
# it for this script's own reading and cloning of it.
GIT_CONFIG_GLOBAL=$(mktemp)
export GIT_CONFIG_GLOBAL
printf '[safe]\n\tdirectory = *\n' >"$GIT_CONFIG_GLOBAL"
trap 'rm -f "$GIT_CONFIG_GLOBAL"' EXIT
checkout=$(git -C "$checkout" rev-parse --show-toplevel)

say() { echo "fresh-root-test: $*"; }
no_root() { echo "fresh-root-test: no fresh Debian root: $*" >&2; exit "$NO_ROOT"; }
started=$(date +%s)
elapsed() { local s=$(($(date +%s) - started)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }

# ------------------------------------------------- this machine's release

# shellcheck disable=SC1091
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || no_root "/etc/os-release names no release (VERSION_CODENAME)"
arch=$(dpkg --print-architecture)

sources=$(release_sources "$codename")
mirror=$(awk -v c="$codename" '$2 == c { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || no_root "apt's sources name no mirror for $codename"

# ------------------------------------------- the minimal root, once a machine

cache=${ZUVURUV_CI_CACHE:-/var/cache/zuvuruv-ci}
tarball="$cache/$codename-$arch-minbase.tar.gz"
mkdir -p "$cache" || no_root "cannot make $cache"
exec 9>"$cache/.lock"
flock 9    # one maker of the tarball at a time; runs then share it
if [ -f "$tarball" ] && { ((new_root)) || [ -n "$(find "$tarball" -mtime +30)" ]; }; then
    rm -f "$tarball"
fi
if [ ! -f "$tarball" ]; then
    if ! command -v debootstrap >/dev/null; then
        say "installing debootstrap"
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends debootstrap; } </dev/null >&2 ||
            no_root "debootstrap is missing and apt-get could not install it"
    fi
    say "making a minimal $codename root from $mirror (once; kept as $tarball)"
    made=$(mktemp -d "$cache/debootstrap.XXXXXX")
    if ! debootstrap --variant=minbase --include=git,ca-certificates --arch="$arch" \
            "$codename" "$made" "$mirror" </dev/null >"$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log" >&2
        rm -rf --one-file-system "$made"
        no_root "debootstrap $codename from $mirror failed (log: $cache/debootstrap.log)"
    fi
    rm -rf --one-file-system "${made:?}"/var/cache/apt/archives/*.deb "$made"/var/lib/apt/lists/*_*
    tar --numeric-owner -C "$made" -czf "$tarball.part" . && mv "$tarball.part" "$tarball" ||
        { rm -rf --one-file-system "$made" "$tarball.part"; no_root "cannot write $tarball"; }
    rm -rf --one-file-system "$made"
fi
flock -u 9

# ------------------------------------------------------- a fresh copy a run

root=$(mktemp -d "$cache/run.XXXXXX")
mounted=()
cleanup() {
    local status=$? i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    # Never delete through a mount that is still there.
    if grep -qF " $root/" /proc/self/mountinfo; then
        echo "fresh-root-test: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
    rm -f "$GIT_CONFIG_GLOBAL"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

tar --numeric-owner -C "$root" -xzf "$tarball" || no_root "cannot unpack $tarball"
chmod 755 "$root"    # "/" of the root: apt's and man's own users read below it

# apt reaches the archive as on this machine: the same Debian entries, the
# same Acquire settings (proxy, validity of snapshot Release files), the
# same name server.
sed 's/^/deb /' <<<"$sources" >"$root/etc/apt/sources.list"
rm -f "$root"/etc/apt/sources.list.d/*
for conf in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$conf" ] && grep -q 'Acquire' "$conf" && cp "$conf" "$root/etc/apt/apt.conf.d/"
done
[ -f "$root/etc/apt/apt.conf.d/apt.conf" ] && mv "$root/etc/apt/apt.conf.d/apt.conf" "$root/etc/apt/apt.conf.d/99host"
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount_in() {    # mount_in TARGET MOUNT-ARGS...
    local target=$root$1; shift
    mkdir -p "$target"
    mount "$@" "$target" || no_root "cannot mount $target"
    mounted+=("$target")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs

# The clone is made here (the root has git too, but not the checkout) and
# put on the checkout's committed HEAD, whatever branch the checkout is on.
head=$(git -C "$checkout" rev-parse HEAD)
if [ -n "$(git -C "$checkout" status --porcelain --untracked-files=no)" ]; then
    say "the checkout has uncommitted changes; testing its last commit ${head:0:12}"
fi
git clone --quiet "$checkout" "$root/root/zuvuruv"
git -C "$root/root/zuvuruv" checkout --quiet --detach "$head"
say "root ready after $(elapsed); running ./test at ${head:0:12} in a minimal $codename root"

status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${http_proxy:+http_proxy=$http_proxy} ${https_proxy:+https_proxy=$https_proxy} \
    ${no_proxy:+no_proxy=$no_proxy} \
    bash -c 'cd /root/zuvuruv && ./test' </dev/null || status=$?
say "./test exited $status after $(elapsed) in all"
exit "$status"
