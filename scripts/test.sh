#!/bin/sh
# Installs what is missing, builds everything and runs every test: first in
# the release build, then the fuzz targets, then every test
# again built with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, where any report fails its test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The preview loader's fuzz target for a minute, then the corpus it grew
# decoded under two heap fills (scripts/fuzz.sh); the table checker's for
# 45 seconds (scripts/fuzz_tables.sh).
sh scripts/fuzz.sh 60 build/tests/preview_digest
sh scripts/fuzz_tables.sh 45

# The sanitizer build (-fno-sanitize-recover=all: undefined behaviour ends
# the program too). Leaks are checked when each program exits, the build's
# own tools included; the only suppressions are for system libraries, each
# with its reason in the file.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
LSAN_OPTIONS="suppressions='$(pwd)/tests/sanitizers/lsan.supp':print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGSA_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
