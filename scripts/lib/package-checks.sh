# shellcheck shell=bash
# The Debian package's checks, for scripts/test and scripts/package. Sourced,
# not run.
#
#   package_build BUILD     makes the package from the build in BUILD with
#                           CPack and prints the path of the .deb
#   package_lint DEB        lintian on it: no errors and no warnings
#   package_try DEB ROOTS   installs it with apt in a throwaway Debian 12 root,
#                           runs both programs there, removes it again and
#                           checks that nothing of it is left
#
# The root is made once with debootstrap (--variant=minbase) under ROOTS/base
# and kept; each run works on a copy-on-write layer over it (overlayfs, or a
# plain copy where that cannot be mounted) in a mount namespace of its own, so
# that nothing of a run survives it. The packages apt downloads are kept in
# ROOTS/archives for the next run. The Debian mirror is the one this machine's
# apt is configured with. package_try needs root (debootstrap, chroot, mounts).
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

_package_say() { printf 'package: %s\n' "$*" >&2; }

package_build() {
    local build out
    build="$(cd "$1" && pwd)" || return 1
    out="$build/package"
    rm -rf "$out" && mkdir -p "$out" || return 1
    (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
        _package_say "cpack failed; its output:"
        cat "$out/cpack.log" >&2
        return 1
    }
    local debs=("$out"/dravoshpaths_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        _package_say "cpack made no single dravoshpaths_*.deb in $out"
        return 1
    fi
    printf '%s\n' "${debs[0]}"
}

package_lint() {
    local deb="$1" log tmp status=0
    # lintian leaves a scratch file of its own in the temporary folder: it
    # gets one of its own, removed afterwards.
    tmp="$(mktemp -d)" || return 1
    log="$(TMPDIR="$tmp" lintian --fail-on error,warning --display-info "$deb" 2>&1)" || status=$?
    rm -rf "$tmp"
    [ "$status" -eq 0 ] || {
        printf '%s\n' "$log" >&2
        _package_say "lintian found errors or warnings in $deb"
        return 1
    }
    [ -z "$log" ] || printf '%s\n' "$log" >&2
    _package_say "lintian: no errors, no warnings"
}

# The sources of this machine's apt for the Debian 12 suites, one
# "deb URI SUITE COMPONENT" line each.
_package_sources() {
    # shellcheck disable=SC2016 # apt's own $(FIELD) patterns
    apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        awk '$1 == "deb" && $3 ~ /^bookworm/ { print }' | sort -u
}

# Makes ROOTS/base once: a minimal Debian 12 with the apt sources above and
# their package lists.
_package_root_base() {
    local roots="$1" base="$1/base"
    [ -x "$base/usr/bin/apt-get" ] && [ -f "$base/.dravosh-ready" ] && return 0
    local sources mirror
    sources="$(_package_sources)" || return 1
    mirror="$(awk '$3 == "bookworm" { print $2; exit }' <<<"$sources")"
    if [ -z "$mirror" ]; then
        _package_say "this machine's apt has no Debian 12 (bookworm) source to make the root from"
        return 1
    fi
    local new="$roots/base.new"
    rm -rf "$new" "$base" && mkdir -p "$roots" || return 1
    _package_say "making a minimal Debian 12 root in $base (once)"
    debootstrap --variant=minbase bookworm "$new" "$mirror" >"$roots/debootstrap.log" 2>&1 || {
        _package_say "debootstrap failed; the end of its log:"
        tail -n 20 "$roots/debootstrap.log" >&2
        return 1
    }
    printf '%s\n' "$sources" >"$new/etc/apt/sources.list" || return 1
    chroot "$new" apt-get -q update >>"$roots/debootstrap.log" 2>&1 || {
        _package_say "apt-get update in the new root failed; the end of its log:"
        tail -n 20 "$roots/debootstrap.log" >&2
        return 1
    }
    rm -rf "$new/var/cache/apt/archives"/*.deb
    touch "$new/.dravosh-ready" && mv "$new" "$base"
}

# What runs inside the throwaway root, as root: install, use, remove.
_package_inside() {
    # The summary of a search of the built-in board, as the solver's expected
    # output in the tests has it.
    printf "expected_summary='%s'\n" "$(tail -n 1 "$DRAVOSH_ROOT/tests/tools/data/expected/built-in-board.out")"
    cat <<'EOF'
set -eu
export DEBIAN_FRONTEND=noninteractive PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games
apt=(apt-get -q -y -o APT::Sandbox::User=root -o DPkg::Use-Pty=0)
deb=$(ls /tmp/dravoshpaths_*.deb)
if ! "${apt[@]}" install --no-install-recommends "$deb"; then
    echo "package: installing failed; updating the package lists and trying once more"
    "${apt[@]}" update
    "${apt[@]}" install --no-install-recommends "$deb"
fi
echo "package: installed"
summary=$(dravoshpaths-solve --final | tail -n 1)
[ "$summary" = "$expected_summary" ] || { echo "package: dravoshpaths-solve said '$summary'"; exit 1; }
echo "package: dravoshpaths-solve: $summary"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY dravoshpaths --version)
case "$version" in "dravoshpaths "[0-9]*) ;; *) echo "package: dravoshpaths --version said '$version'"; exit 1 ;; esac
echo "package: dravoshpaths --version: $version"
dpkg-query -L dravoshpaths >/tmp/files
"${apt[@]}" remove dravoshpaths
status=$(dpkg-query -W -f='${db:Status-Abbrev}' dravoshpaths 2>/dev/null || true)
case "$status" in "" | un*) ;; *) echo "package: still known to dpkg after the removal: '$status'"; exit 1 ;; esac
left=0
while IFS= read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    # A directory other packages share stays; anything else must have gone.
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    echo "package: left behind after the removal: $path"
    left=1
done </tmp/files
[ "$left" = 0 ]
echo "package: removed, nothing left behind"
EOF
}

package_try() {
    local deb="$1" roots="$2"
    _package_root_base "$roots" || return 1
    mkdir -p "$roots/archives/partial" || return 1
    local run
    run="$(mktemp -d "$roots/run.XXXXXX")" || return 1
    mkdir -p "$run/upper" "$run/work" "$run/root" || return 1
    cp "$deb" "$run/" || return 1
    _package_inside >"$run/inside.sh" || return 1
    local status=0
    # The mounts live in a namespace of their own and go with it.
    # shellcheck disable=SC2016 # expanded by the inner shell
    # shellcheck disable=SC2046 # one word each
    $(service_mount_namespace) --pid --fork --kill-child bash -euc '
        base=$1 run=$2 archives=$3
        root=$run/root
        if ! mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root" 2>/dev/null; then
            echo "package: no overlayfs here; copying the root instead" >&2
            cp -a "$base/." "$root/"
        fi
        mount -t proc proc "$root/proc"
        mount --bind /dev "$root/dev"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        if [ -e /etc/resolv.conf ]; then cp -L /etc/resolv.conf "$root/etc/resolv.conf"; fi
        cp "$run"/dravoshpaths_*.deb "$root/tmp/"
        exec chroot "$root" bash -eu <"$run/inside.sh"
    ' package-try "$roots/base" "$run" "$roots/archives" >"$run/log" 2>&1 || status=$?
    grep '^package: ' "$run/log" >&2 || true
    if [ "$status" -ne 0 ]; then
        _package_say "installing and removing the package in a Debian 12 root failed; the end of its log:"
        tail -n 30 "$run/log" >&2
    fi
    rm -rf "$run"
    return "$status"
}
