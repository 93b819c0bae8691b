#!/bin/sh
# Installs what is missing, builds a Release build and runs the benchmarks.
# Arguments are passed on (for example --smoke, or --benchmark_filter=paint).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target gsa-bench
QT_QPA_PLATFORM=offscreen exec build/bench/gsa-bench "$@"
