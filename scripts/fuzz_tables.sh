#!/bin/sh
# Fuzzes the table checker: builds its fuzz target with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz), and runs
# it for SECONDS seconds (45 by default) on the seed tables and the
# regression files, with the notations' dictionary and a time limit per
# input below what the slow files once took. An input that made it fail
# or run too long is left in build-fuzz/table-crashes: keep it in
# tests/fuzz/table_regressions, which the reader's tests replay.
#
#   sh scripts/fuzz_tables.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-45}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed; the table fuzz target is skipped" >&2
    exit 0
fi

cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_tables

rm -rf build-fuzz/table-corpus build-fuzz/table-crashes
mkdir -p build-fuzz/table-corpus build-fuzz/table-crashes

# One process: two cores may be all there is. 16 KB inputs hold hundreds
# of rows; the slow files took more than ten seconds, the sanitized build's
# worst right input (tables of random rows, each search running into its
# budget) some two.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-fuzz/fuzz_tables -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -dict=tests/fuzz/tables.dict \
    -artifact_prefix=build-fuzz/table-crashes/ \
    build-fuzz/table-corpus tests/fuzz/table_seeds tests/fuzz/table_regressions
