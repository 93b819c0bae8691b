#!/bin/sh
# Checks the C++ sources: no include climbs out of its layer ("../" or an
# absolute path), which would reach a layer the build does not link, and every
# file is formatted as .clang-format says. With file names, checks only those.
set -eu
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
    set -- $(find catalogue controls fragments solution graph widgets labels window answers tests bench tools Project1.cpp \
        -path tests/fixtures -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
status=0
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](/|[^">]*\.\./)' "$@"; then
    echo "check-source: an include above climbs out of its layer; name the layer's header instead" >&2
    status=1
fi
if ! clang-format --dry-run --Werror "$@"; then
    echo "check-source: the files above are not formatted; run clang-format -i on them" >&2
    status=1
fi
exit "$status"
