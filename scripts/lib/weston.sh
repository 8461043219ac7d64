# A private Wayland compositor for the tests that run the program under
# Wayland: Weston with its headless back end. Sourced, not run.
#
#   weston_start DIR   starts Weston with DIR/runtime (mode 0700) as its
#                      XDG_RUNTIME_DIR and a socket of its own there, waits
#                      (bounded) until the socket is there, and exports:
#                        DRAVOSH_WESTON_RUNTIME  the runtime directory
#                        DRAVOSH_WESTON_DISPLAY  the socket's name, for
#                                                WAYLAND_DISPLAY
#                      It is started with --debug, which lets clients take
#                      screenshots (weston-screenshooter). WAYLAND_DISPLAY
#                      itself is left alone, so that the other tests keep
#                      running on X.
#   weston_stop        stops it and waits until it has gone.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

DRAVOSH_WESTON_START_TIMEOUT=20
DRAVOSH_WESTON_STOP_TIMEOUT=10

_weston_say() { printf 'weston: %s\n' "$*" >&2; }

weston_start() {
    local dir="$1"
    mkdir -p "$dir/runtime" || return 1
    dir="$(cd "$dir" && pwd)" # Wayland wants an absolute runtime directory
    chmod 0700 "$dir/runtime"
    rm -f "$dir/runtime/dravosh-wayland" "$dir/runtime/dravosh-wayland.lock"
    XDG_RUNTIME_DIR="$dir/runtime" weston --backend=headless-backend.so --use-pixman \
        --socket=dravosh-wayland --width=1024 --height=768 --idle-time=0 --debug \
        --log="$dir/weston.log" </dev/null >/dev/null 2>&1 &
    _DRAVOSH_WESTON_PID=$!
    if ! service_wait_until "$DRAVOSH_WESTON_START_TIMEOUT" test -S "$dir/runtime/dravosh-wayland" \
        || ! service_alive "$_DRAVOSH_WESTON_PID"; then
        _weston_say "Weston did not come up; its log:"
        tail -n 20 "$dir/weston.log" >&2 2>/dev/null || true
        weston_stop
        return 1
    fi
    export DRAVOSH_WESTON_RUNTIME="$dir/runtime"
    export DRAVOSH_WESTON_DISPLAY=dravosh-wayland
}

weston_stop() {
    [ -n "${_DRAVOSH_WESTON_PID:-}" ] || return 0
    service_stop "$_DRAVOSH_WESTON_PID" "$DRAVOSH_WESTON_STOP_TIMEOUT" || return 1
    wait "$_DRAVOSH_WESTON_PID" 2>/dev/null || true
    _DRAVOSH_WESTON_PID=
    unset DRAVOSH_WESTON_RUNTIME DRAVOSH_WESTON_DISPLAY
}
