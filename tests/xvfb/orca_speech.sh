#!/bin/sh
# What Orca says while a student does the first steps of a Mealy exercise by
# keys alone, in a private X server with a private session bus: Orca runs
# headless and speech-dispatcher's generic module writes each utterance to a
# file instead of speaking it. The student hears the stepping button, the
# digit it stepped as it steps, and again when asking where the focus is;
# the variant after «Показать»; the fragment's group and the scheme's lines
# with their conditions' exits; the attempts left after a wrong check. Then,
# in practice mode after a right marking, the state chosen in a cell of the
# transition table as it is chosen.
# Usage: orca_speech.sh PROGRAM PREVIEW_FOLDER PROBE
# Exits 77 (skipped) without orca, speech-dispatcher, an X server or a bus.
set -u

absolute() {
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}
GSA=$(absolute "$1")
PREVIEWS=$(absolute "$2")
PROBE=$(absolute "$3")
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/xsession.sh"

LAUNCHER=/usr/libexec/at-spi-bus-launcher
MODULES=/usr/lib/speech-dispatcher-modules
for tool in orca speech-dispatcher dbus-daemon; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$LAUNCHER" ] || [ ! -x "$MODULES/sd_generic" ]; then
    echo "SKIP: at-spi2-core or speech-dispatcher's generic module is missing"
    exit 77
fi
if ! xs_start 1280x1024; then
    echo "SKIP: no X server: $XS_ERROR"
    xs_stop
    exit 77
fi

BUS_PID=""
PIDS=""
stop_all() {
    xs_stop_program
    for pid in $PIDS $BUS_PID; do
        kill "$pid" 2>/dev/null || true
    done
    xs_stop
}
trap 'stop_all' EXIT
trap 'exit 1' INT TERM

if ! bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) \
    || [ -z "$bus" ]; then
    echo "SKIP: no session bus"
    exit 77
fi
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
BUS_PID=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS
"$LAUNCHER" --launch-immediately >"$XS_DIR/launcher.log" 2>&1 &
PIDS="$PIDS $!"

# speech-dispatcher of this test alone: one output module, the generic one,
# whose "synthesis" appends the text to a file; the null audio driver.
SPEECH="$XS_DIR/speech.log"
mkdir -p "$XS_DIR/speechd/modules" "$XS_DIR/home"
: >"$SPEECH"
cat >"$XS_DIR/speechd/speechd.conf" <<EOF
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
LanguageDefaultModule "ru" "logger"
DefaultLanguage "ru"
AudioOutputMethod "libao"
EOF
cat >"$XS_DIR/speechd/modules/logger.conf" <<EOF
GenericExecuteSynth "echo \'\$DATA\' >> $SPEECH"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
printf 'default_driver=null\n' >"$XS_DIR/home/.libao"
HOME="$XS_DIR/home" speech-dispatcher -s -t 0 -c unix_socket -S "$XS_DIR/speechd.sock" \
    -C "$XS_DIR/speechd" -m "$MODULES" -L "$XS_DIR" >"$XS_DIR/speechd.log" 2>&1 &
PIDS="$PIDS $!"
tries=0
while [ ! -S "$XS_DIR/speechd.sock" ] && [ "$tries" -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if [ ! -S "$XS_DIR/speechd.sock" ]; then
    echo "SKIP: speech-dispatcher did not start"
    cat "$XS_DIR/speechd.log"
    exit 77
fi
SPEECHD_ADDRESS="unix_socket:$XS_DIR/speechd.sock"
export SPEECHD_ADDRESS
(HOME="$XS_DIR/home" XDG_CONFIG_HOME="$XS_DIR/home/.config" \
    XDG_DATA_HOME="$XS_DIR/home/.local/share" exec orca --replace) >"$XS_DIR/orca.log" 2>&1 &
PIDS="$PIDS $!"
# Orca says so once it listens.
if ! timeout 20 sh -c "until grep -q . '$SPEECH'; do sleep 0.2; done"; then
    echo "SKIP: Orca said nothing at start"
    cat "$XS_DIR/orca.log"
    exit 77
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
gsa_start "$GSA" "$PREVIEWS" || exit 1
xdotool windowfocus --sync "$GSA_WINDOW"
sleep 2

key() {
    xdotool key --window "$GSA_WINDOW" "$1"
    sleep 0.7
}
status=0
# said TEXT [OTHER]: Orca has said TEXT (or OTHER); on a loaded machine its
# speech may come late, so it is waited for, up to ten seconds.
said() {
    tries=0
    while ! grep -qF -e "$1" -e "${2:-$1}" "$SPEECH"; do
        [ "$tries" -lt 50 ] || return 1
        sleep 0.2
        tries=$((tries + 1))
    done
}
heard() {
    if ! said "$1"; then
        echo "FAIL: Orca did not say «$1»"
        status=1
    fi
}
heard_either() {
    if ! said "$1" "$2"; then
        echo "FAIL: Orca did not say «$1»"
        status=1
    fi
}

# The second stepping button, then «Показать», the Mealy radio button and Go
# by Tab; Space presses each; the first line has the focus, Down goes on.
key Tab
heard "Верхний фрагмент: следующий"
# Space steps the upper digit: Orca says the new digit at once, and again
# with the button's name when asked where the focus is (the keypad's Enter).
key space
heard "Верхняя цифра варианта: 1"
key KP_Enter
heard "Верхний фрагмент: следующий — Верхняя цифра варианта: 1"
for i in 1 2 3 4 5; do key Tab; done
key space
# Orca says «№» as "No".
heard_either "Вариант №10" "Вариант No10"
key Tab
key space
key Tab
key space
sleep 1
for i in 1 2 3; do key Down; done
heard "Верхний фрагмент 1"
heard "Линия 1: из «Y0» в «Y1»"
heard "из «X1» по «"
# "OK" with nothing ticked: a wrong check; Orca reads the box, and the
# attempts left once it closes. Tab walks the lines up to "OK".
tabs=0
while ! grep -q '^OK' "$SPEECH" && [ "$tabs" -lt 60 ]; do
    key Tab
    tabs=$((tabs + 1))
done
key space
sleep 1
key Return
sleep 1
heard "Осталось: 2"

# Practice mode, the same variant marked right by the mouse, then the
# transition table window: F2 edits the first cell, which opens on a1, and
# Down chooses a2, which Orca says as it is chosen.
xs_stop_program
GSA_OPTIONS=--practice
gsa_start "$GSA" "$PREVIEWS" || exit 1
eval "$(QT_QPA_PLATFORM=offscreen "$PROBE" points 1 0)" || exit 1
xdotool windowfocus --sync "$GSA_WINDOW"
step 1 $UPPER_NEXT
click $SHOW
click $MEALY
click $GO
sleep 1
# shellcheck disable=SC2086
click_targets $ANSWERS
click $CHECK
xs_answer_box >/dev/null || echo "FAIL: no box after the right marking"
sleep 1
click $TABLE
if table=$(xs_wait_window 10 --pid "$GSA_PID" --name '^Таблица переходов'); then
    xdotool windowfocus --sync "$table"
    sleep 1
    xdotool key --window "$table" F2
    sleep 1
    before=$(wc -l <"$SPEECH")
    xdotool key --window "$table" Down
    tries=0
    until tail -n +$((before + 1)) "$SPEECH" | grep -q 'a2' || [ "$tries" -ge 50 ]; do
        sleep 0.2
        tries=$((tries + 1))
    done
    if ! tail -n +$((before + 1)) "$SPEECH" | grep -q 'a2'; then
        echo "FAIL: Orca did not say the state chosen in the table's cell"
        status=1
    fi
else
    echo "FAIL: the transition table window did not open"
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "what Orca said:"
    cat "$SPEECH"
fi
exit $status
