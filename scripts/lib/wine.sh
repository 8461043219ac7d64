# shellcheck shell=bash
# A private Wine for the tests of the Windows build. Sourced, not run.
#
#   wine_start DIR   makes (once) a Wine prefix of its own, DRAVOSH_WINE_PREFIX
#                    or else DIR/prefix, with Wine's own fonts in it (a new
#                    prefix has none, and a Qt program would draw no text);
#                    starts that prefix's wineserver in a session of its own,
#                    persistent, with its log in DIR/wineserver.log, and brings
#                    the prefix up (wineboot); exports WINEPREFIX and what
#                    keeps Wine quiet and non-interactive.
#   wine_stop        ends every Windows program of the prefix and its
#                    wineserver (wineserver -k), and waits until it has gone.
#
# Programs started while the service is up run in the environment they are
# given: the X server that DISPLAY names (for windows), the print server that
# CUPS_SERVER names (Wine prints through CUPS), so start those first.
# Both return non-zero on failure and never exit the calling shell.
source "$(dirname "${BASH_SOURCE[0]}")/service.sh"

DRAVOSH_WINE_START_TIMEOUT=${DRAVOSH_WINE_START_TIMEOUT:-120}
DRAVOSH_WINE_STOP_TIMEOUT=${DRAVOSH_WINE_STOP_TIMEOUT:-20}

_wine_say() { printf 'wine: %s\n' "$*" >&2; }

# The wineserver takes connections once its socket is in its own working
# folder (where Wine keeps that folder differs between builds of Wine).
_wine_up() { [ -S "/proc/$_wine_pid/cwd/socket" ] || ! service_alive "$_wine_pid"; }

wine_start() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        _wine_say "usage: wine_start DIR"
        return 2
    fi
    local cmd
    for cmd in wine wineserver wineboot; do
        if ! command -v "$cmd" >/dev/null 2>&1; then
            _wine_say "$cmd is missing (install wine and wine64)"
            return 1
        fi
    done
    mkdir -p "$1" || return 1
    local dir prefix
    dir="$(cd "$1" && pwd -P)" || return 1
    prefix="${DRAVOSH_WINE_PREFIX:-$dir/prefix}"
    mkdir -p "$prefix" || return 1
    export WINEPREFIX
    WINEPREFIX="$(cd "$prefix" && pwd -P)" || return 1
    # No messages from Wine's debug channels, no offer to download Mono or
    # Gecko when the prefix is made, and no menu entries or file
    # associations for the desktop (winemenubuilder would write them into
    # the user's home).
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ -n "${_wine_pid:-}" ]; then
        wine_stop || return 1
    fi
    # A wineserver that a program of this prefix left running (they linger a
    # few seconds after their last client) is ended first.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true

    local log="$dir/wineserver.log" monitor=
    case $- in *m*) monitor=1; set +m ;; esac
    setsid wineserver --foreground --persistent </dev/null >"$log" 2>&1 &
    _wine_pid=$!
    if [ -n "$monitor" ]; then set -m; fi
    if ! service_wait_until "$DRAVOSH_WINE_START_TIMEOUT" _wine_up || ! service_alive "$_wine_pid"; then
        _wine_say "wineserver did not start; the last lines of $log:"
        tail -n 20 "$log" >&2
        wine_stop || true
        return 1
    fi
    # The fonts go in before the prefix is first brought up, so that Wine
    # knows them from the start.
    if [ ! -e "$WINEPREFIX/.dravosh-ready" ]; then
        if ! mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" ||
            ! cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"; then
            _wine_say "Wine's fonts (/usr/share/wine/fonts) could not be put into the prefix"
            wine_stop || true
            return 1
        fi
    fi
    if ! timeout "$DRAVOSH_WINE_START_TIMEOUT" wineboot --init >>"$dir/wineboot.log" 2>&1; then
        _wine_say "wineboot could not bring up $WINEPREFIX; the last lines of $dir/wineboot.log:"
        tail -n 20 "$dir/wineboot.log" >&2
        wine_stop || true
        return 1
    fi
    : >"$WINEPREFIX/.dravosh-ready"
    _wine_say "wineserver up for $WINEPREFIX (pid $_wine_pid)"
}

wine_stop() {
    [ -n "${_wine_pid:-}" ] || return 0
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    if ! service_wait_until "$DRAVOSH_WINE_STOP_TIMEOUT" _wine_gone; then
        service_stop "$_wine_pid" "$DRAVOSH_WINE_STOP_TIMEOUT" || return 1
    fi
    wait "$_wine_pid" 2>/dev/null || true
    _wine_pid=
}

_wine_gone() { ! service_alive "$_wine_pid"; }
