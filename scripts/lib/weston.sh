# shellcheck shell=bash
# A private Wayland compositor for the tests that run the program under
# Wayland: Weston with its headless back end. Sourced, not run.
#
#   weston_start DIR   starts Weston with a short private folder (mode 0700,
#                      see service_socket_dir) as its XDG_RUNTIME_DIR and a
#                      socket of its own there, and exports
#                      DRAVOSH_WESTON_RUNTIME (that folder) and
#                      DRAVOSH_WESTON_DISPLAY (the socket's name, for
#                      WAYLAND_DISPLAY). WAYLAND_DISPLAY itself is left alone,
#                      so that other programs keep running on X. It is started
#                      with --debug, which lets clients take screenshots
#                      (weston-screenshooter).
#   weston_stop DIR    stops it and removes the folder with its socket
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

weston_start() {
    local dir="$1" runtime
    runtime="$(service_socket_dir "$dir" weston)" || return 1
    service_launch "$dir" weston env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
        --socket=dravosh-wayland --width=1024 --height=768 --idle-time=0 --debug
    service_wait "$dir" weston test -S "$runtime/dravosh-wayland" || return 1
    export DRAVOSH_WESTON_RUNTIME="$runtime" DRAVOSH_WESTON_DISPLAY=dravosh-wayland
}

weston_stop() { service_stop "$1" weston; }
