# shellcheck shell=bash
# A private Wayland compositor for the tests that run the program under
# Wayland: Weston with its headless back end. Sourced, not run.
#
#   weston_start DIR   starts Weston with DIR/wayland (mode 0700) as its
#                      XDG_RUNTIME_DIR and a socket of its own there, and
#                      exports DRAVOSH_WESTON_RUNTIME (that directory) and
#                      DRAVOSH_WESTON_DISPLAY (the socket's name, for
#                      WAYLAND_DISPLAY). WAYLAND_DISPLAY itself is left alone,
#                      so that other programs keep running on X. It is started
#                      with --debug, which lets clients take screenshots
#                      (weston-screenshooter).
#   weston_stop DIR    stops it
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

weston_start() {
    local dir="$1" runtime="$1/wayland"
    mkdir -p "$runtime" && chmod 0700 "$runtime" || return 1
    rm -f "$runtime/dravosh-wayland" "$runtime/dravosh-wayland.lock"
    service_launch "$dir" weston env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
        --socket=dravosh-wayland --width=1024 --height=768 --idle-time=0 --debug
    service_wait "$dir" weston test -S "$runtime/dravosh-wayland" || return 1
    export DRAVOSH_WESTON_RUNTIME="$runtime" DRAVOSH_WESTON_DISPLAY=dravosh-wayland
}

weston_stop() { service_stop "$1" weston; }
