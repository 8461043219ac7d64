# shellcheck shell=bash
# A private virtual X server for the tests that open real windows.
# Sourced, not run.
#
#   xvfb_start DIR   starts `Xvfb -screen 0 1280x1024x24 -nolisten tcp` on a
#                    display number the server picks itself (-displayfd), with
#                    its log in DIR/xvfb.log; returns once it accepts
#                    connections and exports DISPLAY. DRAVOSH_XVFB_SCREEN
#                    gives the screen another size (WIDTHxHEIGHTxDEPTH).
#   xvfb_stop DIR    stops it.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

xvfb_start() {
    local dir="$1" xvfb
    xvfb="$(service_tool Xvfb)" || { service_say xvfb "Xvfb is missing (install xvfb)"; return 1; }
    # The server writes its display number into this pipe once it accepts
    # connections, or closes it when it fails first.
    local pipe="$dir/xvfb.displayfd" number=
    rm -f "$pipe" && mkfifo "$pipe" || return 1
    # -noreset: the server stays as it is when its last client leaves, so the
    # next client does not meet it in the middle of a reset.
    service_launch "$dir" xvfb sh -c 'exec "$@" 3>"$0"' "$pipe" "$xvfb" -displayfd 3 -screen 0 "${DRAVOSH_XVFB_SCREEN:-1280x1024x24}" \
        -nolisten tcp -noreset
    read -r -t "$DRAVOSH_SERVICE_START_TIMEOUT" number <"$pipe"
    rm -f "$pipe"
    case "$number" in
        '' | *[!0-9]*)
            service_say xvfb "Xvfb did not start; the end of $dir/xvfb.log:"
            tail -n 20 "$dir/xvfb.log" >&2
            service_stop "$dir" xvfb
            return 1
            ;;
    esac
    export DISPLAY=":$number"
}

xvfb_stop() { service_stop "$1" xvfb; }
