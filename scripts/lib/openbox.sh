# shellcheck shell=bash
# A window manager for the tests that need a frame round the window: openbox
# on the X server that DISPLAY names. Sourced, not run.
#
#   openbox_start DIR  starts openbox with DIR as its configuration home and
#                      waits until it has taken over the screen; fails when
#                      there is no X server or another window manager runs
#   openbox_stop DIR   stops it
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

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
    [ -n "${DISPLAY:-}" ] || { service_say openbox "no X server (DISPLAY is not set)"; return 1; }
    command -v openbox >/dev/null || { service_say openbox "openbox is missing"; return 1; }
    ! _openbox_managing || { service_say openbox "another window manager already manages $DISPLAY"; return 1; }
    service_launch "$dir" openbox env XDG_CONFIG_HOME="$dir" openbox --sm-disable
    service_wait "$dir" openbox _openbox_managing
}

openbox_stop() { service_stop "$1" openbox; }
