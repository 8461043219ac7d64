#!/usr/bin/env bash
# The Windows window program, from the zip, under Wine in the language that
# LANG names (Wine takes Windows' display language from it): the save
# dialog of Ctrl+S carries the program's own title for it, from the
# translations that the zip holds; in the C locale the English one. The
# dialog is Wine's own, so its buttons are Wine's words, not Qt's.
# Runs on the X server in DISPLAY with the Wine prefix of WINEPREFIX.
# Usage: window-language.sh WINDOWS_APP_FOLDER
set -euo pipefail
app="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
pid=
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    pid=
}
trap stop EXIT
unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES

# The names of the windows on show now, one a line.
window_names() { xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true; }

# The program's main window, once it is on show (up to 90 s). xdotool
# stops at the first X error, as when a window that Wine makes for a moment
# goes while it walks the tree: each look is tried again.
wait_for_main_window() {
    local window
    for _ in $(seq 450); do
        window="$(xdotool search --onlyvisible --name '^Dravosh Paths$' 2>/dev/null | head -n 1)" || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.2
    done
    return 1
}

# Waits up to a minute for a window named TITLE (compared as bytes: xdotool's
# own pattern would depend on its locale).
wait_for_window_named() {
    local title="$1"
    for _ in $(seq 300); do
        window_names | grep -qxF -- "$title" && return 0
        sleep 0.2
    done
    return 1
}

# save_dialog_title LOCALE TITLE: the dialog with that title appears.
save_dialog_title() {
    local locale="$1" title="$2" window
    LANG="$locale" wine "$app/dravoshpaths.exe" >/dev/null 2>&1 &
    pid=$!
    window="$(wait_for_main_window)" || fail "$locale: no window of the program appeared"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers ctrl+s
    wait_for_window_named "$title" \
        || fail "$locale: no save dialog titled '$title'; the windows: $(window_names | tr '\n' ' ')"
    echo "ok: $locale: '$title'"
    stop
}

save_dialog_title de_DE.UTF-8 "Blatt als PDF speichern"
save_dialog_title ja_JP.UTF-8 "シートをPDFとして保存"
save_dialog_title C "Save Sheet as PDF"
