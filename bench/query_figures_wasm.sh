#!/usr/bin/env bash
# The table of bench/QueryFigures.cpp in WebAssembly under node: builds the
# core's search and query files and QueryFigures.cpp with em++ as
# scripts/package-web builds the page's core (-O3 -fexceptions, no threads:
# the page's module has none, so the table has one thread only), into
# build/bench-wasm/ (or $DRAVOSH_BENCH_WASM_DIR), and runs it with the
# machine's node, the board files read straight from data/boards (NODERAWFS).
#
#   bench/query_figures_wasm.sh [ARGUMENTS OF dravosh_query_figures]
#   e.g. bench/query_figures_wasm.sh --dealt 1000 --runs 3
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${DRAVOSH_BENCH_WASM_DIR:-$ROOT/build/bench-wasm}"
mkdir -p "$OUT/obj"
# emcc's own JavaScript tools look for their modules (acorn) in Debian's
# folder, which a node installed elsewhere does not search.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

flags=(-std=c++17 -O3 -fexceptions -Wall -Wextra -Werror -I"$ROOT/core"
       -DDRAVOSH_HARD_BOARDS="\"$ROOT/data/boards\"")
# Only what the searches and the queries are made of: the game and the
# command line are not in the table.
sources=("$ROOT"/core/{Board,BoardText,Cpus,LengthSearch,ParallelSearch,PathSearch,SafeText}.cpp
         "$ROOT/bench/QueryFigures.cpp")
objects=()
pids=()
for source in "${sources[@]}"; do
    object="$OUT/obj/$(basename "${source%.cpp}").o"
    if [ ! -e "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$ROOT/core" -name '*.h' -newer "$object")" ]; then
        echo "em++ $(basename "$source")" >&2
        em++ "${flags[@]}" -c "$source" -o "$object" &
        pids+=($!)
    fi
    objects+=("$object")
done
for pid in "${pids[@]}"; do
    wait "$pid"
done
# The module's own loader would fetch() its .wasm, which node's fetch cannot
# do from a file: it is handed the bytes, as tests/web/game_test.js does.
cat > "$OUT/load_wasm.js" <<'END'
Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'query_figures.wasm'));
END
em++ -O3 -fexceptions "${objects[@]}" -o "$OUT/query_figures.js" --pre-js "$OUT/load_wasm.js" \
    -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1048576 -sEXIT_RUNTIME=1
node --version >&2
exec node "$OUT/query_figures.js" "$@"
