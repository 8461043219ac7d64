#!/usr/bin/env bash
# with-cups.sh DIR COMMAND [ARG...]
# Runs COMMAND with the private print server of scripts/lib/cups.sh up under
# DIR (CUPS_SERVER and friends exported), stops the server afterwards, and
# exits with COMMAND's status.
set -uo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 DIR COMMAND [ARG...]" >&2
    exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/cups.sh"
dir="$1"
shift
cups_start "$dir" || exit 1
trap 'cups_stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
"$@"
status=$?
trap - EXIT
cups_stop || [ "$status" -ne 0 ] || status=1
exit "$status"
