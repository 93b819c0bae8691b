#!/bin/sh
# Fuzzes the preview loader: builds the fuzz target with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-fuzz), makes the
# seed corpus, runs the target for SECONDS seconds (60 by default) on the
# seeds and the regression files, then decodes every file of the corpus it
# grew with DIGEST (the release build's preview_digest) under two
# MALLOC_PERTURB_ fills and compares the two answers. Any failure fails the
# run; an input that made the target fail is left in build-fuzz/crashes:
# keep it in tests/fuzz/regressions, where the preview tests run it.
#
#   sh scripts/fuzz.sh [SECONDS [DIGEST]]
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
digest="${2:-build/tests/preview_digest}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed; the fuzz target is skipped" >&2
    exit 0
fi
if [ ! -x "$digest" ]; then
    echo "fuzz: $digest is missing: build the project first" >&2
    exit 1
fi

cmake -S tests/fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)"

rm -rf build-fuzz/seeds build-fuzz/corpus build-fuzz/crashes
mkdir -p build-fuzz/corpus build-fuzz/crashes
build-fuzz/make_seeds build-fuzz/seeds

# One process: two cores may be all there is. The fuzz target fills fresh
# heap blocks of up to 64 KB itself; 16 KB inputs keep every picture below.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1:quarantine_size_mb=64 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-fuzz/fuzz_preview -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ \
    build-fuzz/corpus build-fuzz/seeds tests/fuzz/regressions

# The corpus, the seeds and the regression files under two heap fills.
for fill in 1 254; do
    MALLOC_PERTURB_=$fill "$digest" build-fuzz/corpus build-fuzz/seeds tests/fuzz/regressions \
        >build-fuzz/digest-$fill.txt 2>/dev/null
done
if ! cmp -s build-fuzz/digest-1.txt build-fuzz/digest-254.txt; then
    echo "fuzz: the loader's answers depend on what the heap held:" >&2
    diff build-fuzz/digest-1.txt build-fuzz/digest-254.txt >&2 || true
    exit 1
fi
echo "fuzz: $(wc -l <build-fuzz/digest-1.txt) files give the same answer under both heap fills"
