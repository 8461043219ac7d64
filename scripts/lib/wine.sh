# shellcheck shell=bash
# A private Wine for the tests of the Windows build. Sourced, not run.
#
#   wine_start DIR   makes (once) a Wine prefix of its own, DRAVOSH_WINE_PREFIX
#                    or else DIR/prefix, with Wine's own fonts in it (a new
#                    prefix has none, and a Qt program would draw no text);
#                    starts that prefix's wineserver, persistent, with its log
#                    in DIR/wineserver.log, and brings the prefix up (wineboot);
#                    exports WINEPREFIX and what keeps Wine quiet and
#                    non-interactive.
#   wine_stop DIR    ends every Windows program of the prefix and its
#                    wineserver.
#
# Windows programs started meanwhile use the X server that DISPLAY names and
# print to the print server that CUPS_SERVER names: start those first.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

# The wineserver takes connections once its socket is in its own working
# folder (where Wine keeps that folder differs between builds of Wine).
_wine_up() { [ -S "/proc/$1/cwd/socket" ]; }

wine_start() {
    local dir="$1" cmd prefix
    for cmd in wine wineserver wineboot; do
        command -v "$cmd" >/dev/null || { service_say wine "$cmd is missing (install wine and wine64)"; return 1; }
    done
    prefix="${DRAVOSH_WINE_PREFIX:-$dir/prefix}"
    mkdir -p "$prefix" && WINEPREFIX="$(cd "$prefix" && pwd -P)" || return 1
    # No messages from Wine's debug channels, no offer to download Mono or
    # Gecko when the prefix is made, and no menu entries or file associations
    # for the desktop (winemenubuilder would write them into the user's home).
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # A wineserver that a program of this prefix left running (they linger a
    # few seconds after their last client) is ended first.
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    # The fonts go in before the prefix is first brought up, so that Wine
    # knows them from the start.
    if [ ! -e "$WINEPREFIX/.dravosh-ready" ]; then
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" && cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" ||
            { service_say wine "Wine's fonts (/usr/share/wine/fonts) could not be put into the prefix"; return 1; }
    fi
    service_launch "$dir" wineserver wineserver --foreground --persistent
    service_wait "$dir" wineserver _wine_up "$SERVICE_PID" || return 1
    # Debian's wineserver makes its folder in a fresh /tmp/wine-XXXXXX and
    # leaves both behind: wine_stop removes them.
    readlink "/proc/$SERVICE_PID/cwd" >"$dir/wineserver.folder" || return 1
    # Making the prefix the first time takes several times a service's start.
    if ! timeout $((DRAVOSH_SERVICE_START_TIMEOUT * 4)) wineboot --init >>"$dir/wineboot.log" 2>&1; then
        service_say wine "wineboot could not bring up $WINEPREFIX; the end of $dir/wineboot.log:"
        tail -n 20 "$dir/wineboot.log" >&2
        wine_stop "$dir"
        return 1
    fi
    : >"$WINEPREFIX/.dravosh-ready"
}

wine_stop() {
    local folder
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
    service_stop "$1" wineserver || return 1
    folder="$(cat "$1/wineserver.folder" 2>/dev/null)" || return 0
    rm -f "$1/wineserver.folder"
    # Only a wineserver's own folder (server-DEVICE-INODE) in one of
    # /tmp/wine-*; that one is removed only when no other server's is left.
    case "$folder" in /tmp/wine-*/server-*) ;; *) return 0 ;; esac
    rm -f "$folder/lock" && rmdir "$folder" 2>/dev/null && rmdir "${folder%/*}" 2>/dev/null
    return 0
}
