#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARG...]
# Runs COMMAND with a private Xvfb (scripts/lib/xvfb.sh) as its DISPLAY, stops
# the server afterwards and exits with COMMAND's status. The server keeps its
# log in $DRAVOSH_XVFB_DIR, or in a fresh temporary directory removed after.
#
#   tests/desktop/with-xvfb.sh ctest --test-dir build/test -L desktop
set -uo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
dir="${DRAVOSH_XVFB_DIR:-}"
temporary=
if [ -z "$dir" ]; then
    dir="$(mktemp -d "${TMPDIR:-/tmp}/dravosh-xvfb.XXXXXX")" || exit 1
    temporary=1
fi
# shellcheck disable=SC2317 # run by the traps
finish() {
    xvfb_stop || return 1
    if [ -n "$temporary" ]; then rm -rf "$dir"; fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
xvfb_start "$dir" || exit 1
"$@"
status=$?
trap - EXIT
finish || [ "$status" -ne 0 ] || status=1
exit "$status"
