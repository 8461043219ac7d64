# A window manager for the tests that need a frame round the window: openbox
# on the X server that DISPLAY names. Sourced, not run.
#
#   openbox_start DIR  starts openbox with DIR as its configuration home and
#                      log folder, and waits (bounded) until it has taken
#                      over the screen; fails when there is no X server, when
#                      another window manager already runs there, or when
#                      openbox does not take over.
#   openbox_stop       stops it and waits until it has gone.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

DRAVOSH_OPENBOX_START_TIMEOUT=20
DRAVOSH_OPENBOX_STOP_TIMEOUT=10

_openbox_say() { printf 'openbox: %s\n' "$*" >&2; }

# A window manager has taken over once the root names its check window and
# that window is still there (a window manager that has ended leaves the
# root's property behind, naming a window that has gone with it).
_openbox_managing() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-fA-F]*')" || return 1
    xprop -id "$check" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

openbox_start() {
    local dir="$1"
    if [ -z "${DISPLAY:-}" ]; then
        _openbox_say "no X server (DISPLAY is not set)"
        return 1
    fi
    command -v openbox >/dev/null || { _openbox_say "openbox is missing"; return 1; }
    if _openbox_managing; then
        _openbox_say "another window manager already manages $DISPLAY"
        return 1
    fi
    mkdir -p "$dir" || return 1
    XDG_CONFIG_HOME="$dir" openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
    _DRAVOSH_OPENBOX_PID=$!
    if ! service_wait_until "$DRAVOSH_OPENBOX_START_TIMEOUT" _openbox_managing; then
        _openbox_say "openbox did not take over $DISPLAY within $DRAVOSH_OPENBOX_START_TIMEOUT s; its log:"
        tail -n 20 "$dir/openbox.log" >&2 2>/dev/null || true
        openbox_stop
        return 1
    fi
}

openbox_stop() {
    [ -n "${_DRAVOSH_OPENBOX_PID:-}" ] || return 0
    service_stop "$_DRAVOSH_OPENBOX_PID" "$DRAVOSH_OPENBOX_STOP_TIMEOUT" || return 1
    wait "$_DRAVOSH_OPENBOX_PID" 2>/dev/null || true
    _DRAVOSH_OPENBOX_PID=
}
