#!/bin/sh
# Reads the real program's window through the platform's accessibility
# bridge (AT-SPI), as a screen reader does, in a private X server with a
# private session bus and accessibility bus: tests/xvfb/accessible_tree.py
# finds the named controls and works the first steps of an exercise through
# their actions, or another script of this folder does its own reading.
# Usage: accessibility.sh PROGRAM PREVIEW_FOLDER [SCRIPT [ARGUMENT...]]
# (the program's options in GSA_OPTIONS)
# Exits 77 (skipped) when no X server, bus or AT-SPI can be had here.
set -u

absolute() {
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}
GSA=$(absolute "$1")
PREVIEWS=$(absolute "$2")
SCRIPT=${3:-accessible_tree.py}
shift 2
[ $# -gt 0 ] && shift
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xsession.sh"

# Debian's own Python, where python3-pyatspi is installed.
PYTHON=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-daemon >/dev/null 2>&1 || [ ! -x "$LAUNCHER" ] \
    || ! "$PYTHON" -c 'import pyatspi' >/dev/null 2>&1; then
    echo "SKIP: dbus-daemon, at-spi2-core or python3-pyatspi is missing"
    exit 77
fi
if ! xs_start 1280x1024; then
    echo "SKIP: no X server: $XS_ERROR"
    xs_stop
    exit 77
fi

BUS_PID=""
LAUNCHER_PID=""
stop_all() {
    xs_stop_program
    for pid in $LAUNCHER_PID $BUS_PID; do
        kill "$pid" 2>/dev/null || true
    done
    xs_stop
}
trap 'stop_all' EXIT
trap 'exit 1' INT TERM

# The session bus of this test alone; the launcher starts the accessibility
# bus and its registry on it.
if ! bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) \
    || [ -z "$bus" ]; then
    echo "SKIP: no session bus"
    exit 77
fi
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
BUS_PID=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS
"$LAUNCHER" --launch-immediately >"$XS_DIR/launcher.log" 2>&1 &
LAUNCHER_PID=$!

# The bridge on, whatever the desktop's settings say.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
gsa_start "$GSA" "$PREVIEWS" || exit 1

status=0
if [ $# -gt 0 ]; then
    timeout 120 "$PYTHON" "$HERE/$SCRIPT" "$@" 30 || status=1
else
    timeout 120 "$PYTHON" "$HERE/$SCRIPT" 30 || status=1
fi
# EXIT pressed through its action: the program ends by itself, and cleanly
# (under the sanitizers, with its leak check).
if ! gsa_wait_exit 30; then
    echo "FAIL: the program did not end after EXIT"
    status=1
elif [ "$GSA_STATUS" -ne 0 ]; then
    echo "FAIL: the program ended with status $GSA_STATUS"
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "the program's output:"
    cat "$XS_DIR/gsa.log"
fi
exit $status
