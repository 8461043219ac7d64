#!/usr/bin/env bash
# with-cups.sh COMMAND [ARG...]
# Runs COMMAND with a private print server (scripts/lib/cups.sh) that
# CUPS_SERVER and friends name, stops the server afterwards and exits with
# COMMAND's status. The server lives in $DRAVOSH_CUPS_DIR, or in a fresh
# temporary directory removed after.
#
#   tests/print/with-cups.sh ctest --test-dir build/test -R '^print\.'
set -uo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/cups.sh"
dir="${DRAVOSH_CUPS_DIR:-}"
temporary=
if [ -z "$dir" ]; then
    dir="$(mktemp -d "${TMPDIR:-/tmp}/dravosh-cups.XXXXXX")" || exit 1
    temporary=1
fi
# shellcheck disable=SC2317 # run by the traps
finish() {
    cups_stop || return 1
    if [ -n "$temporary" ]; then rm -rf "$dir"; fi
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cups_start "$dir" || exit 1
"$@"
status=$?
trap - EXIT
finish || [ "$status" -ne 0 ] || status=1
exit "$status"
