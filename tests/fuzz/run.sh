#!/usr/bin/env bash
# Builds the board reader's fuzz target with clang in BUILD_DIR (default
# build/fuzz), runs every seed and every kept regression input once, then
# fuzzes for a bounded time (FUZZ_SECONDS, default 30, or a million runs).
# Fails when any input crashes the reader or breaks its contract; such an
# input is left in BUILD_DIR/artifacts to be kept in tests/fuzz/regressions.
#
#   tests/fuzz/run.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

build="${1:-$DRAVOSH_ROOT/build/fuzz}"
seconds="${FUZZ_SECONDS:-30}"
here="$DRAVOSH_ROOT/tests/fuzz"

CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

fuzzer="$build/board_text_fuzz"
corpus="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

say "Fuzz: the seeds and the kept regression inputs"
"$fuzzer" -runs=0 -artifact_prefix="$artifacts/" "$here/seeds" "$here/regressions"

say "Fuzz: the board reader for ${seconds} s or a million runs"
if ! "$fuzzer" -max_total_time="$seconds" -runs=1000000 -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$here/seeds" "$here/regressions"; then
    say "Fuzz: an input broke the board reader; it is in $artifacts/ (keep it in tests/fuzz/regressions/)"
    exit 1
fi
