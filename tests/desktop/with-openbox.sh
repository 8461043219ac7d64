#!/usr/bin/env bash
# Runs a command with openbox managing the X server that DISPLAY names, then
# stops that window manager again, and exits with the command's status. For
# the desktop tests that need a frame round the window:
#
#   tests/desktop/with-openbox.sh build/tests/desktop/desktop_wm_tests
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/service.sh"

if [ $# -eq 0 ]; then
    printf 'usage: %s COMMAND [ARGUMENT...]\n' "$0" >&2
    exit 2
fi
if [ -z "${DISPLAY:-}" ]; then
    printf 'with-openbox: no X server (DISPLAY is not set)\n' >&2
    exit 1
fi
command -v openbox >/dev/null || { printf 'with-openbox: openbox is missing\n' >&2; exit 1; }

# A window manager has taken over once the root names its check window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

if wm_running; then
    printf 'with-openbox: another window manager already manages %s\n' "$DISPLAY" >&2
    exit 1
fi

config="$(mktemp -d "${TMPDIR:-/tmp}/dravosh-openbox.XXXXXX")"
# shellcheck disable=SC2317 # run by the EXIT trap
cleanup() {
    service_stop "${wm:-}" 10 || true
    rm -rf "$config"
}
trap cleanup EXIT
XDG_CONFIG_HOME="$config" openbox --sm-disable </dev/null >"$config/openbox.log" 2>&1 &
wm=$!
if ! service_wait_until 20 wm_running; then
    printf 'with-openbox: openbox did not take over %s within 20 s\n' "$DISPLAY" >&2
    cat "$config/openbox.log" >&2 || true
    exit 1
fi

status=0
"$@" || status=$?
exit "$status"
