#!/usr/bin/env bash
# A user whose sudo allows /usr/bin/apt-get and nothing else gets a missing
# package installed through the scripts' own ensure_packages. Setting up that
# user and the sudo rule needs root: run as another user, the test is skipped
# (status 77). The package is Debian's GNU hello, which nothing of the
# program's needs; the test puts it back as it found it.
# Usage: sudo-apt-get-alone.sh SOURCE_DIR
set -euo pipefail
src="$1"
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root to make a user and a sudo rule"
for tool in sudo visudo useradd userdel runuser flock; do
    command -v "$tool" >/dev/null || skip "no $tool"
done

# Test runs of other work trees on this machine install and remove the same
# package: one at a time.
exec 9>/run/lock/dravosh-sudo-apt-get.lock
flock 9

pkg=hello
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
# apt-get as root: it asks nothing, and its output (not its errors) is dropped.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=600 "$@" >/dev/null </dev/null; }
had_pkg=no
installed "$pkg" && had_pkg=yes
user="dravosh-apt-$$"
rule="/etc/sudoers.d/dravosh-apt-$$"
cleanup() {
    rm -f "$rule"
    userdel "$user" 2>/dev/null || true
    if [ "$had_pkg" = no ] && installed "$pkg"; then
        apt_get purge "$pkg" || true
    elif [ "$had_pkg" = yes ] && ! installed "$pkg"; then
        apt_get install "$pkg" || true
    fi
}
trap cleanup EXIT

useradd --no-create-home --home-dir /nonexistent --shell /bin/bash "$user"
printf '%s ALL=(root) NOPASSWD: /usr/bin/apt-get\n' "$user" > "$rule.new"
chmod 0440 "$rule.new"
visudo -c -q -f "$rule.new"
mv "$rule.new" "$rule"

as_user() { runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 "$@" </dev/null; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# The rule is as narrow as it says: apt-get goes through, env (and with it
# the scripts' former `sudo env DEBIAN_FRONTEND=... apt-get`) does not.
as_user sudo -n /usr/bin/apt-get --version >/dev/null || fail "the rule does not allow apt-get"
if as_user sudo -n env DEBIAN_FRONTEND=noninteractive apt-get --version >/dev/null 2>&1; then
    fail "the rule allows env too: it cannot tell the fault"
fi

if installed "$pkg"; then
    apt_get remove "$pkg"
fi
installed "$pkg" && fail "$pkg is still installed before the test"

as_user bash -c 'source "$1/scripts/lib/common.sh" && ensure_packages "$2"' _ "$src" "$pkg" \
    || fail "ensure_packages $pkg failed for a user with sudo for apt-get alone"
installed "$pkg" || fail "ensure_packages ended but $pkg is not installed"
[ "$(/usr/bin/hello)" = "Hello, world!" ] || fail "the installed $pkg does not greet"
echo "ok: $user installed $pkg through sudo apt-get alone"
