#!/bin/sh
# What the program says on stderr where it cannot start properly. Without a
# reachable display: one line naming the display it tried and saying that
# it needs a graphical session, and status 1 (not the toolkit's abort); the
# same for a Wayland display without the Wayland platform plugin, which the
# line names.
# Without any of the faces its captions need: one line naming the faces,
# and the window starts all the same.
# Usage: check_start_messages.sh PROGRAM PREVIEW_FOLDER
set -eu
program=$1
previews=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
mkdir -m 700 "$scratch/runtime"

# run FOLDER ENV...: the program started in FOLDER with the environment
# given; its status in $status, stderr in $scratch/err.
run() {
    folder=$1
    shift
    status=0
    (cd "$folder" && env "$@" "$program" >"$scratch/out" 2>"$scratch/err") || status=$?
    lines=$(wc -l <"$scratch/err")
}

# expect WHAT STATUS TEXT: one line on stderr holding TEXT, nothing on
# stdout, and the status.
expect() {
    if [ "$status" -ne "$2" ] || [ "$lines" -ne 1 ] || [ -s "$scratch/out" ] \
        || ! grep -qF "$3" "$scratch/err"; then
        echo "FAIL: $1: status $status, $lines lines on stderr:"
        sed 's/^/  /' "$scratch/err"
        failures=$((failures + 1))
    else
        echo "ok: $1: $(cat "$scratch/err")"
    fi
}

# A display number no server listens on.
number=4999
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
session="the program needs a graphical session"
headless="-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE"
# shellcheck disable=SC2086
run "$scratch" $headless -u DISPLAY
expect "no display set" 1 "cannot connect to a display: DISPLAY is not set; $session"
# shellcheck disable=SC2086
run "$scratch" $headless DISPLAY=":$number"
expect "a display nothing answers at" 1 \
    "cannot connect to the display \":$number\" (DISPLAY); $session"
# shellcheck disable=SC2086
run "$scratch" $headless DISPLAY=
expect "an empty display" 1 "DISPLAY is not set; $session"
run "$scratch" -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb DISPLAY=":$number"
expect "the X11 platform asked for by name" 1 \
    "cannot connect to the display \":$number\" (DISPLAY); $session"

# A Wayland display without the toolkit's Wayland platform plugin (Debian's
# qt6-wayland): the plugin named, alone or beside the X11 display tried.
# Where the plugin is installed, the display nothing answers at is named.
core=$(ldd "$program" | awk '/libQt6Core\.so/ { print $3; exit }')
wayland_plugins=$(ls "$(dirname "${core:-/nowhere}")"/qt6/plugins/platforms/libqwayland* 2>/dev/null || :)
plugin="the Wayland platform plugin"
if [ -n "$wayland_plugins" ]; then
    missing="cannot connect to the display \"gsa-nowhere\" (WAYLAND_DISPLAY); $session"
    missing_beside_x11="cannot connect to the display \"gsa-nowhere\" (WAYLAND_DISPLAY) or a display: DISPLAY is not set; $session"
    echo "note: the Wayland platform plugin is installed; its absence is not tried"
else
    missing="cannot connect to the display \"gsa-nowhere\" (WAYLAND_DISPLAY): $plugin is not installed (package qt6-wayland)"
    missing_beside_x11="cannot connect to a display: DISPLAY is not set, and the display \"gsa-nowhere\" (WAYLAND_DISPLAY) needs $plugin, which is not installed (package qt6-wayland)"
fi
run "$scratch" -u DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=gsa-nowhere
expect "the Wayland platform asked for by name" 1 "$missing"
run "$scratch" -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=gsa-nowhere
expect "a Wayland session" 1 "$missing_beside_x11"

# No fonts at all: a font configuration that names no font folder.
cat >"$scratch/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$scratch/cache</cachedir></fontconfig>
EOF
offscreen="QT_QPA_PLATFORM=offscreen GSA_QUIT_AFTER_FIRST_PAINT=1 XDG_RUNTIME_DIR=$scratch/runtime"
# shellcheck disable=SC2086
run "$previews" $offscreen FONTCONFIG_FILE="$scratch/fonts.conf"
expect "no fonts" 0 \
    "fonts not found: Liberation Sans, DejaVu Sans, Liberation Serif, DejaVu Serif, Comic Neue;"
# With the system's fonts: nothing at all.
# shellcheck disable=SC2086
run "$previews" $offscreen
if [ "$status" -ne 0 ] || [ -s "$scratch/err" ]; then
    echo "FAIL: with the fonts: status $status, stderr:"
    sed 's/^/  /' "$scratch/err"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
