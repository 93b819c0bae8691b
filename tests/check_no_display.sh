#!/bin/sh
# Started without a reachable display, the program prints one line on
# stderr naming the display it tried and saying that it needs a graphical
# session, and exits with status 1 (not the toolkit's abort).
# Usage: check_no_display.sh PROGRAM
set -eu
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A display number no server listens on.
number=4999
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done

# check WHAT EXPECTED_TEXT ENV...: runs the program with the environment
# given (no platform, no Wayland display otherwise).
check() {
    what=$1
    expected=$2
    shift 2
    status=0
    (cd "$scratch" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" \
        "$program" >"$scratch/out" 2>"$scratch/err") || status=$?
    lines=$(wc -l <"$scratch/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$scratch/out" ] \
        || ! grep -qF "$expected" "$scratch/err" \
        || ! grep -qF "the program needs a graphical session" "$scratch/err"; then
        echo "FAIL: $what: status $status, $lines lines on stderr:"
        sed 's/^/  /' "$scratch/err"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(cat "$scratch/err")"
    fi
}

check "no display set" "DISPLAY is not set" -u DISPLAY
check "a display nothing answers at" "\":$number\" (DISPLAY)" DISPLAY=":$number"
check "an empty display" "DISPLAY is not set" DISPLAY=

[ "$failures" -eq 0 ]
