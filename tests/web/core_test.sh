#!/bin/sh
# The core in WebAssembly against the native solver, byte for byte: the same
# boards (dealt by number, and read from board files with comments and odd
# line ends), the same records and move counts, and the same boards of a
# grade.
# Usage: core_test.sh SITE_DIR SOLVER
set -eu
site="$1"
solver="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
here="$(dirname "$0")"
status=0
compare() {
    name="$1"; shift
    "$solver" --jobs 1 "$@" >"$work/native" 2>"$work/native.err" || { echo "FAIL $name: the native solver failed"; cat "$work/native.err"; status=1; return; }
    if [ "$1" = "--random" ]; then
        node "$here/solve.js" "$site" --seed "$3" >"$work/wasm"
    else
        node "$here/solve.js" "$site" "$1" >"$work/wasm"
    fi
    if cmp -s "$work/native" "$work/wasm"; then
        echo "ok   $name ($(tail -n 1 "$work/native"))"
    else
        echo "FAIL $name: the outputs differ"; diff "$work/native" "$work/wasm" | head -20; status=1
    fi
}
for seed in 0 1 30 4294967295; do
    compare "board $seed" --random --seed "$seed"
done
# The built-in board, as a file with a comment and CRLF line ends.
printf '# the built-in board\r\n 6  8 18 15 24 20  2 20\r\n 6  2 15  2 17 15  3  7\r\n 0 11 18 16 20 15  1 11\r\n 6  2  6 13  4 17 20 16\r\n 5 12  7  2  3  5 18 23\r\n 7 13  3  2  2 11  4 23\r\n16 23 10  2  4 12  5 10\r\n17 12 10  1 13 12  6 20\r\n' >"$work/builtin.txt"
compare "built-in board from a file" "$work/builtin.txt"
# A board of one number: no move at all.
yes 7 | head -n 64 >"$work/sevens.txt"
compare "all sevens" "$work/sevens.txt"
# Every value 0 to 25 in a row, and zeros.
{ seq 0 25; seq 0 25; seq 1 12; } >"$work/ramp.txt"
compare "a ramp of values" "$work/ramp.txt"
# A board of a grade: the first number from a start on whose board the
# native solver grades so, the numbers past 4294967295 going on from 0.
for grade in Easy Normal Hard; do
    for from in 0 1000 4294967294; do
        number="$from"
        while [ "$("$solver" --jobs 1 --grade --random --seed "$number" | tail -n 1)" != "$grade" ]; do
            number=$(( (number + 1) % 4294967296 ))
        done
        wasm="$(node "$here/solve.js" "$site" --number-of-grade "$grade" "$from")"
        if [ "$wasm" = "$number" ]; then
            echo "ok   the first $grade board from $from: $number"
        else
            echo "FAIL the first $grade board from $from: $wasm, not $number"; status=1
        fi
    done
done
exit "$status"
