# A private X server, the program on it, and a student's mouse and keyboard
# (xdotool). Sourced by the real-window tests and scripts/screenshot.sh.
#
# xs_start SIZE       starts Xvfb (e.g. 1280x1024) on a free display; sets
#                     DISPLAY, XAUTHORITY, XS_DIR; on failure sets XS_ERROR
# xs_stop             ends what xs_start and gsa_start started
# xs_stop_program     ends what gsa_start started
# gsa_start BIN DIR   starts the program in DIR, with the options in
#                     GSA_OPTIONS if set; sets GSA_PID, GSA_WINDOW,
#                     the window's screen origin GSA_X, GSA_Y and its size
#                     GSA_WIDTH, GSA_HEIGHT
# click X Y           clicks the client-area point X, Y of the window (in
#                     logical pixels, at the scale factor SCALE)
# step TIMES X Y      clicks a button at X, Y TIMES times in a row
# click_targets T...  clicks each probe target "x:y:left:top:width:height"
# xs_answer_box       waits for a message box, prints its title, presses
#                     Return on it and waits until it has gone
# gsa_wait_exit SECS  waits for the program to end; sets GSA_STATUS

XS_PID=""
GSA_PID=""

xs_start() {
    XS_DIR=$(mktemp -d)
    for tool in Xvfb xauth xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            XS_ERROR="$tool is not installed"
            return 1
        fi
    done
    # The server takes every cookie of its file, whatever display it names.
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    : >"$XS_DIR/server.auth"
    xauth -q -f "$XS_DIR/server.auth" add :0 . "$cookie"
    # -displayfd: the server picks a free display and reports it when ready.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi 96 -nolisten tcp -noreset \
        -auth "$XS_DIR/server.auth" 3>"$XS_DIR/display" >"$XS_DIR/xvfb.log" 2>&1 &
    XS_PID=$!
    tries=0
    while [ ! -s "$XS_DIR/display" ]; do
        if ! kill -0 "$XS_PID" 2>/dev/null || [ "$tries" -ge 100 ]; then
            XS_ERROR="Xvfb did not start: $(tail -n 3 "$XS_DIR/xvfb.log" | tr '\n' ' ')"
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$XS_DIR/display")"
    XAUTHORITY="$XS_DIR/client.auth"
    # Qt wants a private runtime folder; keep it with the rest.
    XDG_RUNTIME_DIR="$XS_DIR/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export DISPLAY XAUTHORITY XDG_RUNTIME_DIR
    : >"$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
    if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
        XS_ERROR="cannot connect to Xvfb on $DISPLAY"
        return 1
    fi
}

# Safe under set -e: nothing here may stop the cleaning half-way.
xs_stop_program() {
    if [ -n "$GSA_PID" ]; then
        kill "$GSA_PID" 2>/dev/null || true
        wait "$GSA_PID" 2>/dev/null || true
    fi
    GSA_PID=""
}

xs_stop() {
    xs_stop_program
    if [ -n "$XS_PID" ]; then
        kill "$XS_PID" 2>/dev/null || true
        wait "$XS_PID" 2>/dev/null || true
    fi
    XS_PID=""
    if [ -n "${XS_DIR:-}" ]; then
        rm -rf "$XS_DIR"
    fi
    XS_DIR=""
}

# xs_find ARGS...: the first visible window that matches all the conditions.
xs_find() {
    xdotool search --all --onlyvisible "$@" 2>/dev/null | head -n 1
}

# xs_wait_window SECONDS ARGS...: waits for xs_find ARGS; prints the id.
xs_wait_window() {
    limit=$(($1 * 10))
    shift
    tries=0
    while [ "$tries" -lt "$limit" ]; do
        id=$(xs_find "$@")
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

gsa_start() {
    (cd "$2" && unset WAYLAND_DISPLAY && QT_QPA_PLATFORM=xcb exec "$1" ${GSA_OPTIONS:-}) >"$XS_DIR/gsa.log" 2>&1 &
    GSA_PID=$!
    if ! GSA_WINDOW=$(xs_wait_window 20 --pid "$GSA_PID" --name 'ГСА'); then
        echo "the program's window did not appear; its output:"
        cat "$XS_DIR/gsa.log"
        return 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$GSA_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    GSA_X=$X
    GSA_Y=$Y
    GSA_WIDTH=$WIDTH
    GSA_HEIGHT=$HEIGHT
}

# device V: the device pixel of logical coordinate V at the program's scale
# factor SCALE (1 unless set).
device() {
    awk -v v="$1" -v s="${SCALE:-1}" 'BEGIN { printf "%d", v * s + 0.5 }'
}

XS_LAST_CLICK=""
click() {
    # Two clicks on one spot within the double-click time would make one
    # double-click: keep them apart.
    if [ "$XS_LAST_CLICK" = "$1 $2" ]; then
        sleep 0.5
    fi
    XS_LAST_CLICK="$1 $2"
    xdotool mousemove $((GSA_X + $(device "$1"))) $((GSA_Y + $(device "$2"))) click 1
}

# Clicks 4 px left and right of the middle in turn: points that far apart
# never make a double-click, so the clicks need no pause between them.
step() {
    i=0
    while [ "$i" -lt "$1" ]; do
        click $(($2 + 4 - i % 2 * 8)) "$3"
        i=$((i + 1))
    done
}

click_targets() {
    for target in "$@"; do
        # shellcheck disable=SC2046
        click $(echo "$target" | awk -F: '{ print $1, $2 }')
    done
}

# xs_answer_box: waits for the program's message box (the exam's Information
# and Error, practice's Результат and Ошибка), prints its title and closes
# it with Return, as a student does; fails if none appears.
xs_answer_box() {
    box=$(xs_wait_window 10 --pid "$GSA_PID" --name '^(Information|Error|Ошибка|Результат)$') || return 1
    xdotool getwindowname "$box"
    xdotool windowfocus --sync "$box" key Return
    tries=0
    while xdotool search --all --onlyvisible --pid "$GSA_PID" --name '^(Information|Error|Ошибка|Результат)$' \
        2>/dev/null | grep -qx "$box"; do
        [ "$tries" -lt 100 ] || return 1
        tries=$((tries + 1))
        sleep 0.1
    done
}

gsa_wait_exit() {
    tries=0
    while kill -0 "$GSA_PID" 2>/dev/null; do
        if [ "$tries" -ge $(($1 * 10)) ]; then
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    GSA_STATUS=0
    wait "$GSA_PID" || GSA_STATUS=$?
    GSA_PID=""
}
