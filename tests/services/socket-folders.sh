#!/usr/bin/env bash
# socket-folders.sh WITH-SERVICE ROOT
# The services' sockets live in short private folders, whatever the length
# of ROOT (the build's folder), and go with the services: runs WITH-SERVICE
# (scripts/with-service) with weston and atspi under ROOT, checks from inside
# that each socket is there, in a folder of mode 0700 that is this user's, at
# a path that a Unix socket can have (at most 107 bytes), and from outside,
# after, that each folder is gone.
set -uo pipefail
with_service="$1" root="$2"
mkdir -p "$root" || exit 1
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
fail() { echo "socket-folders: $*" >&2; exit 1; }

# From inside: the sockets and their folders, one a line.
# shellcheck disable=SC2016 # expanded by the inner shell
"$with_service" --root "$root" weston atspi -- bash -c '
    set -u
    bus="${DBUS_SESSION_BUS_ADDRESS#unix:path=}"
    bus="${bus%%,*}"
    for socket in "$DRAVOSH_WESTON_RUNTIME/$DRAVOSH_WESTON_DISPLAY" "$bus"; do
        [ -S "$socket" ] || { echo "no socket at $socket" >&2; exit 1; }
        [ "${#socket}" -le 107 ] || { echo "$socket is longer than a socket path can be" >&2; exit 1; }
        folder="$(dirname "$socket")"
        [ -O "$folder" ] && [ "$(stat -c %a "$folder")" = 700 ] ||
            { echo "$folder is not a private folder of this user" >&2; exit 1; }
        echo "$folder"
    done
    echo "$XDG_RUNTIME_DIR"
' >"$list" || fail "the services did not start, or a socket is not where it should be"
[ "$(wc -l <"$list")" -eq 3 ] || fail "expected three folders, got: $(cat "$list")"
while IFS= read -r folder; do
    case "$folder" in "$root"/*) fail "$folder lies under $root" ;; esac
    [ ! -e "$folder" ] || fail "$folder is still there after the services stopped"
done <"$list"
echo "socket-folders: the sockets were in $(tr '\n' ' ' <"$list")and are gone"
