#!/usr/bin/env bash
# Checks that the options a program's --help lists are the ones its manual
# page describes under OPTIONS, so that the two cannot drift apart:
#
#   help-matches-man.sh [--both] PROGRAM PAGE.6
#
# Every option of --help must be in the page; with --both, every option of
# the page must be in --help as well (without it, those are only named).
set -euo pipefail
both=
if [ "${1:-}" = --both ]; then both=1; shift; fi
program="$1" page="$2"

# "  --name ..." and "  -x, --name ..." lines of the help.
help_options="$("$program" --help | sed -n 's/^ \{1,\}\(-[a-zA-Z], \)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p' | sort -u)"
# The ".TP" items of the page's OPTIONS section that are options.
page_options="$(awk '
    /^\.SH / { in_options = ($0 ~ /^\.SH "?OPTIONS"?$/); item = 0; next }
    in_options && /^\.TP/ { item = 1; next }
    in_options && item { item = 0; gsub(/\\-/, "-"); if (match($0, /--[a-z][a-z-]*/)) print substr($0, RSTART, RLENGTH) }
' "$page" | sort -u)"

[ -n "$help_options" ] || { echo "no options found in the output of $program --help" >&2; exit 1; }
[ -n "$page_options" ] || { echo "no options found in the OPTIONS section of $page" >&2; exit 1; }

# One line, for the messages.
words() { tr '\n' ' ' <<<"$1"; }

status=0
missing="$(comm -23 <(printf '%s\n' "$help_options") <(printf '%s\n' "$page_options"))"
extra="$(comm -13 <(printf '%s\n' "$help_options") <(printf '%s\n' "$page_options"))"
if [ -n "$missing" ]; then
    echo "listed by --help but not described in $page: $(words "$missing")" >&2
    status=1
fi
if [ -n "$extra" ]; then
    if [ -n "$both" ]; then
        echo "described in $page but not listed by --help: $(words "$extra")" >&2
        status=1
    else
        echo "note: described in $page but not (yet) listed by --help: $(words "$extra")"
    fi
fi
[ "$status" -ne 0 ] || echo "every option that --help lists is in $page: $(words "$help_options")"
exit "$status"
