#!/bin/sh
# Fails when a program's run path has an empty or relative entry: the loader
# reads either as the working directory, so a library planted there would be
# loaded in place of the system's.
set -eu
status=0
for program in "$@"; do
    paths=$(readelf -d "$program" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    [ -z "$paths" ] && continue
    # Each entry on a line of its own; an empty entry is an empty line.
    if printf '%s\n' "$paths" | tr ':' '\n' | grep -qv '^/\|^\$ORIGIN'; then
        echo "$program: run path [$paths] has an empty or relative entry"
        status=1
    fi
done
exit $status
