#!/usr/bin/env bash
# Runs a command with a private Xvfb of its own as DISPLAY, then stops that
# server again, and exits with the command's status. For the desktop tests:
#
#   tests/desktop/with-xvfb.sh ctest --test-dir build -L desktop
#   tests/desktop/with-xvfb.sh build/tests/desktop/desktop_tests
#
# The server's log goes to $DRAVOSH_XVFB_DIR (by default a fresh directory
# under ${TMPDIR:-/tmp}, removed afterwards unless the server failed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

if [ $# -eq 0 ]; then
    printf 'usage: %s COMMAND [ARGUMENT...]\n' "$0" >&2
    exit 2
fi

if [ -n "${DRAVOSH_XVFB_DIR:-}" ]; then
    dir="$DRAVOSH_XVFB_DIR"
    own_dir=
else
    dir="$(mktemp -d "${TMPDIR:-/tmp}/dravosh-xvfb.XXXXXX")"
    own_dir=1
fi

# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    xvfb_stop || true
    if [ -n "$own_dir" ]; then rm -rf "$dir"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if ! xvfb_start "$dir"; then
    own_dir= # keep the log
    printf 'with-xvfb: could not start Xvfb; its log is in %s\n' "$dir" >&2
    exit 1
fi

# The command runs in the background so that a signal to this script reaches
# it at once (and the server is stopped after it has gone); standard input
# stays the script's own.
"$@" <&0 &
child=$!
trap 'kill -TERM "$child" 2>/dev/null || true' TERM
trap 'kill -INT "$child" 2>/dev/null || true' INT
trap 'kill -HUP "$child" 2>/dev/null || true' HUP
status=0
while :; do
    status=0
    wait "$child" || status=$?
    # A signal handled above also ends the wait: wait again for the command.
    kill -0 "$child" 2>/dev/null || break
done
exit "$status"
