#!/bin/sh
# Installs what is missing, builds the program and its preview pictures, and
# starts it in the folder that holds the pictures.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
cd build/previews
exec ../gsa-marking "$@"
