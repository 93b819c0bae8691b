#!/bin/sh
# Takes the README's screenshot, docs/screenshot-mealy.png: the program in a
# private X server during a Mealy exercise (variant 02, some lines ticked),
# driven with real clicks as in the real-window tests.
# Usage: sh scripts/screenshot.sh [BUILD_FOLDER]   (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
sh scripts/install-deps.sh
# A build folder that exists keeps its own settings.
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j"$(nproc)" --target gsa-marking previews xvfb_probe grab_screen

root=$(pwd)
build=$(cd "$build" && pwd)
probe="$build/tests/xvfb/xvfb_probe"
. "$root/tests/xvfb/xsession.sh"

# A screen a little larger than the window's content, which then shows
# whole and unscrolled.
if ! xs_start 840x600; then
    echo "cannot start an X server: $XS_ERROR" >&2
    exit 1
fi
trap 'xs_stop' EXIT

eval "$(QT_QPA_PLATFORM=offscreen "$probe" points 0 2)"
gsa_start "$build/gsa-marking" "$build/previews"
step 2 $LOWER_NEXT
click $SHOW
click $MEALY
click $GO
# The upper fragment's answer lines and the end line: a marking half done.
click_targets $UPPER_ANSWERS $END_LINE
# Let the last repaint reach the screen.
sleep 0.5
mkdir -p docs
QT_QPA_PLATFORM=xcb "$build/tools/grab_screen" docs/screenshot-mealy.png
echo "wrote docs/screenshot-mealy.png"
