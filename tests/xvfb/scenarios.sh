#!/bin/sh
# Runs the built program in a private X server and works through exercises
# with real mouse clicks and key presses, as a student does:
#   Mealy: the answer lines ticked where they are drawn, "OK", the
#     information box;
#   Mealy: one line too many, the error box; unticked again, the
#     information box;
#   Moore: nine labels uncovered, the error box; the tenth, the information
#     box;
#   three failed checks end the program;
#   Enter once more after a check's box, closed with Enter, ends nothing;
#   practice mode, the transition table: after a right marking «Таблица
#     переходов» opens its window beside the scheme; a table typed with the
#     keyboard (Tab, Enter) and «Проверить»: every row green; a wrong row
#     added: red; «Новый вариант» in the main window takes the window away;
#   practice mode: its title; an extra tick turns orange after the error
#     box; the same marking checked again keeps the attempt; three failures
#     keep the window, with the missed lines green; «Повторить», then
#     another variant marked right;
#   the window's class and icon, as a task bar reads them;
#   Mealy at scale 1.5, started in an empty folder: the previews are found
#     and every tick is drawn in one piece;
#   under a window manager, with a work area smaller than the screen:
#     maximised, minimised and shown again, restored, moved: the frame,
#     title bar and all, fills the work area each time.
# Usage: scenarios.sh PROGRAM PREVIEW_FOLDER PROBE
# Exits 77 (skipped) when no X server can be started here.
set -u

# Absolute paths: the program runs in the preview folder.
absolute() {
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}
GSA=$(absolute "$1")
PREVIEWS=$(absolute "$2")
PROBE=$(absolute "$3")
. "$(dirname "$0")/xsession.sh"

SCREEN=1280x1024
if ! xs_start $SCREEN; then
    echo "SKIP: no X server for the real-window tests: $XS_ERROR"
    xs_stop
    exit 77
fi
trap 'xs_stop' EXIT
trap 'exit 1' INT TERM
echo "Xvfb on $DISPLAY"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The program's scale factor (QT_SCALE_FACTOR) and working folder; the
# probe's points are logical pixels, the screen's are device pixels.
SCALE=1
WORKDIR=$PREVIEWS

# target_rect TARGET: the screen rectangle "x,y,w,h" of a probe target.
target_rect() {
    echo "$1" | awk -F: -v ox="$GSA_X" -v oy="$GSA_Y" -v s="$SCALE" '{
        l = int($3 * s); t = int($4 * s)
        r = int(($3 + $5) * s + 0.999); b = int(($4 + $6) * s + 0.999)
        print l + ox "," t + oy "," r - l "," b - t }'
}

# colour_counts COLOUR TARGET...: the number of pixels of the colour (red,
# orange or green) in each target's rectangle.
colour_counts() {
    colour=$1
    shift
    rects=""
    for t in "$@"; do
        rects="$rects $(target_rect "$t")"
    done
    # A failed grab prints a word that no count comparison accepts.
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=xcb "$PROBE" "$colour" $rects 2>/dev/null || echo "no-grab"
}

# red_counts TARGET...: the number of red pixels in each target's rectangle.
red_counts() {
    colour_counts red "$@"
}

# red_parts TARGET...: the number of pieces the red pixels of each make.
red_parts() {
    rects=""
    for t in "$@"; do
        rects="$rects $(target_rect "$t")"
    done
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=xcb "$PROBE" redparts $rects 2>/dev/null || echo "no-grab"
}

# open_variant UPPER LOWER AUTOMATON: starts the program, steps to the
# variant, shows its scheme, chooses MEALY or MOORE and presses "Go".
open_variant() {
    gsa_start "$GSA" "$WORKDIR" || return 1
    # With no window manager the work area is the whole screen; the points
    # above hold only if the window fills it and so scrolls nothing.
    if [ "$GSA_X $GSA_Y ${GSA_WIDTH}x$GSA_HEIGHT" != "0 0 $SCREEN" ]; then
        fail "the window lies at $GSA_X $GSA_Y, ${GSA_WIDTH}x$GSA_HEIGHT, not over the whole screen"
    fi
    # A picture that was not found would show an error box beside it.
    windows=$(xdotool search --all --onlyvisible --pid "$GSA_PID" 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "the program shows $windows windows at start, not 1"
    choose_variant "$@"
}

# choose_variant UPPER LOWER AUTOMATON [FROM_UPPER FROM_LOWER]: in the window
# at start, its digits at 00 or at FROM, steps to the variant, shows its
# scheme, chooses MEALY or MOORE and presses "Go"; the probe's points are
# then the variant's.
choose_variant() {
    eval "$(QT_QPA_PLATFORM=offscreen "$PROBE" points "$1" "$2")" || return 1
    step $((($1 - ${4:-0} + 10) % 10)) $UPPER_NEXT
    step $((($2 - ${5:-0} + 10) % 10)) $LOWER_NEXT
    click $SHOW
    if [ "$3" = MEALY ]; then click $MEALY; else click $MOORE; fi
    click $GO
}

# expect_box TITLE: the check answered with that box, which is then closed.
expect_box() {
    if ! title=$(xs_answer_box); then
        fail "no message box appeared (the $1 box was due)"
        return 1
    fi
    if [ "$title" != "$1" ]; then
        fail "the $title box appeared where the $1 box was due"
        return 1
    fi
}

# all_positive COUNTS... / all_zero COUNTS...: there are counts, and every
# one is above zero / is zero.
all_positive() {
    [ "$#" -gt 0 ] || return 1
    for c in "$@"; do
        [ "$c" -gt 0 ] 2>/dev/null || return 1
    done
}
all_zero() {
    [ "$#" -gt 0 ] || return 1
    for c in "$@"; do
        [ "$c" -eq 0 ] 2>/dev/null || return 1
    done
}

# settles CHECK TARGET...: CHECK (all_positive or all_zero) holds for the
# counts of the targets' pixels in SETTLE_COLOUR (red unless set) within a
# few seconds. The program repaints after it has taken the clicks, and a
# loaded machine may take a while.
settles() {
    check=$1
    shift
    tries=0
    # shellcheck disable=SC2046
    until "$check" $(colour_counts "${SETTLE_COLOUR:-red}" "$@"); do
        [ "$tries" -lt 50 ] || return 1
        tries=$((tries + 1))
        sleep 0.1
    done
}

# leave HOW: ends the program by EXIT or Escape and checks that it exits.
leave() {
    if [ "$1" = Escape ]; then
        xdotool windowfocus --sync "$GSA_WINDOW" key Escape
    else
        click $EXIT
    fi
    if ! gsa_wait_exit 10; then
        fail "the program did not end on $1"
    elif [ "$GSA_STATUS" -ne 0 ]; then
        fail "the program exited with status $GSA_STATUS on $1"
    fi
}

scenario() {
    echo "== $*"
    before=$failures
}

scenario_end() {
    [ "$failures" -eq "$before" ] && echo "   passed" || {
        echo "   the program's output:"
        sed 's/^/   | /' "$XS_DIR/gsa.log"
    }
    if [ -n "$GSA_PID" ]; then
        kill "$GSA_PID" 2>/dev/null
        wait "$GSA_PID" 2>/dev/null
        GSA_PID=""
    fi
}

# mark_right: no line of the Mealy exercise on display is ticked; its
# answer lines ticked, each shows its cross, and "OK" answers Information;
# then EXIT.
mark_right() {
    # shellcheck disable=SC2086
    settles all_zero $ANSWERS || fail "red on the lines before any tick"
    # shellcheck disable=SC2086
    click_targets $ANSWERS
    # shellcheck disable=SC2086
    settles all_positive $ANSWERS \
        || fail "not every ticked line shows its cross: $(red_counts $ANSWERS)"
    click $CHECK
    expect_box "${RIGHT_BOX:-Information}" && leave EXIT
}

mealy_right() {
    scenario "Mealy $1$2: the answer lines ticked, OK: Information"
    if open_variant "$1" "$2" MEALY; then
        mark_right
    else
        fail "the exercise could not be opened"
    fi
    scenario_end
}

mealy_wrong_line() {
    scenario "Mealy $1$2: one line too many, OK: Error; unticked, OK: Information"
    if open_variant "$1" "$2" MEALY; then
        # shellcheck disable=SC2086
        click_targets $ANSWERS $WRONG
        settles all_positive "$WRONG" || fail "the wrong line shows no cross"
        click $CHECK
        if expect_box Error; then
            click_targets "$WRONG"
            settles all_zero "$WRONG" || fail "the unticked line still shows its cross"
            click $CHECK
            expect_box Information && leave Escape
        fi
    else
        fail "the exercise could not be opened"
    fi
    scenario_end
}

moore_labels() {
    scenario "Moore $1$2: nine labels uncovered, OK: Error; the tenth, OK: Information"
    if open_variant "$1" "$2" MOORE; then
        # shellcheck disable=SC2086
        set -- $LABELS
        # shellcheck disable=SC2086
        settles all_zero "$@" || fail "red labels before any was uncovered"
        tenth=${10}
        click_targets "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9"
        click $CHECK
        if expect_box Error; then
            click_targets "$tenth"
            settles all_positive "$@" \
                || fail "not every uncovered label shows in red: $(red_counts "$@")"
            click $CHECK
            expect_box Information && leave EXIT
        fi
    else
        fail "the exercise could not be opened"
    fi
    scenario_end
}

window_identity() {
    scenario "the window's class and icon"
    if gsa_start "$GSA" "$PREVIEWS"; then
        class=$(xprop -id "$GSA_WINDOW" -notype WM_CLASS)
        # The class is the desktop entry's StartupWMClass.
        [ "$class" = 'WM_CLASS = "gsa-marking", "gsa-marking"' ] || fail "the window's $class"
        icons=$(xprop -id "$GSA_WINDOW" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
        case "$icons" in
        *"Icon (16 x 16)"*"Icon (32 x 32)"*) ;;
        *) fail "the window's icon has the sizes '$icons', not 16 and 32 and more" ;;
        esac
        leave Escape
    else
        fail "the window did not appear"
    fi
    scenario_end
}

# mealy_scaled UPPER LOWER SCALE: a Mealy exercise at a scale factor,
# started in an empty folder.
mealy_scaled() {
    scenario "Mealy $1$2 at scale $3, started in an empty folder: previews found, each tick one piece"
    SCALE=$3
    WORKDIR=$(mktemp -d)
    export QT_SCALE_FACTOR="$3"
    if open_variant "$1" "$2" MEALY; then
        # shellcheck disable=SC2086
        settles all_zero $ANSWERS || fail "red on the lines before any tick"
        # shellcheck disable=SC2086
        click_targets $ANSWERS
        # shellcheck disable=SC2086
        settles all_positive $ANSWERS \
            || fail "not every ticked line shows its cross: $(red_counts $ANSWERS)"
        # shellcheck disable=SC2086
        for parts in $(red_parts $ANSWERS); do
            if [ "$parts" != 1 ]; then
                fail "a tick is drawn in more than one piece: $(red_parts $ANSWERS)"
                break
            fi
        done
        click $CHECK
        expect_box Information && leave EXIT
    else
        fail "the exercise could not be opened"
    fi
    unset QT_SCALE_FACTOR
    rm -rf "$WORKDIR"
    SCALE=1
    WORKDIR=$PREVIEWS
    scenario_end
}

# frame_rect: the window's frame on the screen, "left top width height".
frame_rect() {
    xwininfo -id "$GSA_WINDOW" | awk -v extents="$(xprop -id "$GSA_WINDOW" -notype _NET_FRAME_EXTENTS | sed 's/.*= *//')" '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END {
            # left, right, top, bottom
            split(extents, e, ", *")
            print x - e[1], y - e[3], w + e[1] + e[2], h + e[3] + e[4] }'
}

# work_area: the work area of the first desktop, "left top width height".
work_area() {
    xprop -root -notype _NET_WORKAREA | sed 's/.*= *//' | awk -F', *' '{ print $1, $2, $3, $4 }'
}

# title_height: the height of the frame's top edge, its title bar.
title_height() {
    xprop -id "$GSA_WINDOW" -notype _NET_FRAME_EXTENTS | sed 's/.*= *//' | awk -F', *' '{ print $3 }'
}

# settled_frame: the frame once it has stopped moving, within a few seconds.
settled_frame() {
    last=""
    tries=0
    while [ "$tries" -lt 30 ]; do
        now=$(frame_rect)
        [ "$now" = "$last" ] && break
        last=$now
        tries=$((tries + 1))
        sleep 0.2
    done
    echo "$last"
}

# wm_state_is maximised|minimised|normal: waits a few seconds for the
# window's state.
wm_state_is() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        state=$(xprop -id "$GSA_WINDOW" -notype _NET_WM_STATE)
        case "$1:$state" in
        *:*HIDDEN*) [ "$1" = minimised ] && return 0 ;;
        maximised:*MAXIMIZED_VERT*) return 0 ;;
        normal:*MAXIMIZED_VERT*) ;;
        normal:*) return 0 ;;
        esac
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

# Double-clicks the middle of the window's title bar, as a student does;
# clicks closer than the double-click time to the last ones would count
# with them.
double_click_title() {
    sleep 0.6
    # shellcheck disable=SC2046
    set -- $(frame_rect)
    xdotool mousemove $(($1 + $3 / 2)) $(($2 + $(title_height) / 2)) click --repeat 2 --delay 80 1
}

# Starts openbox with a work area smaller than the screen and off its
# corner, as a task bar and a panel leave it; sets WM_PID.
start_window_manager() {
    mkdir -p "$XS_DIR/config/openbox"
    # Openbox's own settings (mouse bindings and all), with margins.
    sed -e '/<margins>/,/<\/margins>/ {
            s|<top>[0-9]*</top>|<top>30</top>|
            s|<bottom>[0-9]*</bottom>|<bottom>40</bottom>|
            s|<left>[0-9]*</left>|<left>20</left>|
            s|<right>[0-9]*</right>|<right>10</right>|
        }' /etc/xdg/openbox/rc.xml >"$XS_DIR/config/openbox/rc.xml" 2>/dev/null \
        || rm -f "$XS_DIR/config/openbox/rc.xml"
    XDG_CONFIG_HOME="$XS_DIR/config" openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ "$tries" -lt 50 ] || break
        tries=$((tries + 1))
        sleep 0.1
    done
}

# frame_fills_work_area WHEN: the frame lies inside the work area with its
# title bar, and fills it.
frame_fills_work_area() {
    # shellcheck disable=SC2046
    set -- "$1" $(settled_frame) $(work_area)
    if [ "$#" -ne 9 ]; then
        fail "$1, the frame or the work area cannot be read"
        return
    fi
    when=$1 fx=$2 fy=$3 fw=$4 fh=$5 ax=$6 ay=$7 aw=$8 ah=$9
    title=$(title_height)
    if ! [ "$title" -gt 0 ] 2>/dev/null; then
        fail "$when, the frame has no title bar (its top edge is '$title')"
    elif [ "$fx" -lt "$ax" ] || [ "$fy" -lt "$ay" ] \
        || [ $((fx + fw)) -gt $((ax + aw)) ] || [ $((fy + fh)) -gt $((ay + ah)) ]; then
        fail "$when, the frame $fx,$fy ${fw}x$fh runs out of the work area $ax,$ay ${aw}x$ah"
    elif [ "$fx $fy $fw $fh" != "$ax $ay $aw $ah" ]; then
        fail "$when, the frame $fx,$fy ${fw}x$fh does not fill the work area $ax,$ay ${aw}x$ah"
    fi
}

# minimise_and_show_again WHEN: minimised and shown again, the window is
# maximised and its frame fills the work area.
minimise_and_show_again() {
    xdotool windowminimize "$GSA_WINDOW"
    if ! wm_state_is minimised; then
        fail "$1, the window could not be minimised"
        return 1
    fi
    xdotool windowactivate "$GSA_WINDOW"
    if ! wm_state_is maximised; then
        fail "$1, minimised and shown again, the window is not maximised"
        return 1
    fi
    frame_fills_work_area "$1, minimised and shown again"
}

# title_bar_makes WHEN STATE: a double-click on the title bar brings the
# window to STATE (maximised or normal); fails, saying WHEN, if it does not.
title_bar_makes() {
    double_click_title
    wm_state_is "$2" || {
        fail "$1, a double-click on the title bar does not make the window $2"
        return 1
    }
}

# The steps of a student's session under a window manager; stops at the
# first step that goes wrong.
window_manager_session() {
    wm_state_is maximised || {
        fail "the window is not maximised"
        return
    }
    frame_fills_work_area "maximised"
    title_bar_makes "maximised" normal || return
    frame_fills_work_area "restored"
    title_bar_makes "restored" maximised || return
    minimise_and_show_again "maximised" || return
    title_bar_makes "maximised, minimised and shown again" normal || return
    frame_fills_work_area "shown again and restored"
    # Moved and resized by the student, then minimised and shown again.
    xdotool windowmove "$GSA_WINDOW" 200 200 windowsize "$GSA_WINDOW" 600 500
    sleep 0.5
    minimise_and_show_again "moved" || return
    title_bar_makes "moved, minimised and shown again" normal || return
    frame_fills_work_area "moved, shown again and restored"
}

restore_under_window_manager() {
    scenario "under a window manager: maximised, restored, minimised and shown again: the frame fills the work area, title bar and all"
    if ! command -v openbox >/dev/null 2>&1; then
        fail "openbox is not installed (scripts/install-deps.sh installs it)"
        scenario_end
        return
    fi
    start_window_manager
    if gsa_start "$GSA" "$PREVIEWS"; then
        window_manager_session
        leave Escape
    else
        fail "the window did not appear"
    fi
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
    scenario_end
}

three_failures() {
    scenario "Mealy $1$2: three failed checks end the program"
    if open_variant "$1" "$2" MEALY; then
        for attempt in 1 2 3; do
            click $CHECK
            expect_box Error || break
            if [ "$attempt" -lt 3 ] && ! kill -0 "$GSA_PID" 2>/dev/null; then
                fail "the program ended after $attempt failed check(s)"
                break
            fi
        done
        if ! gsa_wait_exit 10; then
            fail "the program still runs after the third failed check"
        elif [ "$GSA_STATUS" -ne 0 ]; then
            fail "the program exited with status $GSA_STATUS"
        fi
    else
        fail "the exercise could not be opened"
    fi
    scenario_end
}

# enter_after_box: a failed check's box closed with Return, then Return
# again on the window: the focus is back on "OK", so the program runs on
# (with the focus on EXIT it would end).
enter_after_box() {
    scenario "Mealy $1$2: Return after the check's box keeps the program"
    if open_variant "$1" "$2" MEALY; then
        click $CHECK
        if expect_box Error; then
            xdotool windowfocus --sync "$GSA_WINDOW" key Return
            sleep 1
            if ! kill -0 "$GSA_PID" 2>/dev/null; then
                fail "Return after the box ended the program"
            else
                leave Escape
            fi
        fi
    else
        fail "the exercise could not be opened"
    fi
    scenario_end
}

# practice_session UPPER LOWER UPPER2 LOWER2: practice mode on one variant
# failed three times, then «Новый вариант» and the second variant right.
practice_session() {
    scenario "practice $1$2: an extra tick orange, an unchanged check keeps the attempt, three failures keep the window with the missed lines green; «Повторить», $3$4 right"
    GSA_OPTIONS=--practice
    if open_variant "$1" "$2" MEALY; then
        title=$(xdotool getwindowname "$GSA_WINDOW")
        [ "$title" = "Разметка ГСА — тренировка" ] || fail "the window is titled '$title'"
        click_targets "$WRONG"
        click $CHECK
        expect_box Ошибка
        SETTLE_COLOUR=orange settles all_positive "$WRONG" \
            || fail "the extra tick is not orange after the error box"
        # The same marking again costs no attempt; then two new ones.
        click $CHECK
        expect_box Результат
        click_targets "$WRONG"
        click $CHECK
        expect_box Ошибка
        click_targets "$WRONG"
        click $CHECK
        expect_box Ошибка && expect_box Результат
        sleep 0.5
        if ! kill -0 "$GSA_PID" 2>/dev/null; then
            fail "the program ended after the third failed check"
        else
            # shellcheck disable=SC2086
            SETTLE_COLOUR=green settles all_positive $ANSWERS \
                || fail "not every missed line is green: $(colour_counts green $ANSWERS)"
            SETTLE_COLOUR=orange settles all_positive "$WRONG" \
                || fail "the extra tick is no longer orange"
            click $REPEAT
            sleep 0.5
            if choose_variant "$3" "$4" MEALY "$1" "$2"; then
                RIGHT_BOX=Результат
                mark_right
                RIGHT_BOX=
            else
                fail "the second exercise could not be opened"
            fi
        fi
    else
        fail "the exercise could not be opened"
    fi
    GSA_OPTIONS=
    scenario_end
}

# table_colour COLOUR: the pixels of that colour in the table window's rows.
table_colour() {
    echo "$TABLE_ROWS" | awk -F: -v ox="$TX" -v oy="$TY" '{ print ox + $3 "," oy + $4 "," $5 "," $6 }' \
        | xargs env QT_QPA_PLATFORM=xcb "$PROBE" "$1" 2>/dev/null || echo "no-grab"
}

# table_row FROM TO CONDITION OUTPUT [END]: one row typed into the focused
# table window, Tab between the cells, then END (Return unless given).
table_row() {
    xdotool type --delay 30 "$1"
    xdotool key Tab
    xdotool type --delay 30 "$2"
    xdotool key Tab
    [ -z "$3" ] || xdotool type --delay 30 "$3"
    xdotool key Tab
    xdotool type --delay 30 "$4"
    [ "${5:-Return}" = none ] || xdotool key "${5:-Return}"
    sleep 0.2
}

# table_click X Y: a click at a point of the table window's client area.
table_click() {
    xdotool mousemove $((TX + $1)) $((TY + $2)) click 1
}

# transition_table UPPER LOWER: practice mode, the Mealy marking right, then
# the transition table typed with the keyboard and checked.
transition_table() {
    scenario "practice $1$2: «Таблица переходов» beside the scheme; a right table typed: green; a wrong row: red; «Новый вариант» closes it"
    GSA_OPTIONS=--practice
    if open_variant "$1" "$2" MEALY; then
        # shellcheck disable=SC2086
        click_targets $ANSWERS
        click $CHECK
        expect_box Результат
        click $TABLE
        if table=$(xs_wait_window 10 --pid "$GSA_PID" --name '^Таблица переходов — автомат Мили$'); then
            eval "$(xdotool getwindowgeometry --shell "$table" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
            TX=$X
            TY=$Y
            eval "$(QT_QPA_PLATFORM=offscreen "$PROBE" table "$WIDTH" "$HEIGHT")"
            # The scheme panel ends 337 pixels into the main window.
            [ "$TX" -ge $((GSA_X + 337)) ] || fail "the table window lies over the scheme (x $TX)"
            xdotool windowfocus --sync "$table"
            table_row a1 a2 "" Y1
            table_row a2 a1 '!X1' Y2
            table_row a2 a3 'X1&!X2' Y3
            table_row a2 a3 'X2 X1' Y4
            table_row a3 a4 1 Y7
            table_row a4 a1 '!X3&X4' Y6
            table_row a4 a1 'X4&X3' Y8
            table_row a4 a3 '!X4' Y5
            # shellcheck disable=SC2046
            table_click $(echo "$TABLE_CHECK")
            sleep 0.5
            green=$(table_colour green)
            red=$(table_colour red)
            { [ "$green" -gt 0 ] 2>/dev/null && [ "$red" -eq 0 ] 2>/dev/null; } \
                || fail "the right table shows green $green, red $red"
            # shellcheck disable=SC2046
            table_click $(echo "$TABLE_ADD")
            table_row a1 a3 X4 Y1 none
            # shellcheck disable=SC2046
            table_click $(echo "$TABLE_CHECK")
            sleep 0.5
            red=$(table_colour red)
            [ "$red" -gt 0 ] 2>/dev/null || fail "the wrong row shows no red ($red)"
            # The main window still answers while the table window is open.
            click $NEW_VARIANT
            tries=0
            while xdotool search --all --onlyvisible --pid "$GSA_PID" --name '^Таблица переходов' \
                >/dev/null 2>&1; do
                if [ "$tries" -ge 30 ]; then
                    fail "the table window stayed after «Новый вариант»"
                    break
                fi
                tries=$((tries + 1))
                sleep 0.1
            done
        else
            fail "no table window appeared"
        fi
    else
        fail "the exercise could not be opened"
    fi
    GSA_OPTIONS=
    scenario_end
}

mealy_right 0 2
mealy_right 9 8
mealy_wrong_line 1 6
moore_labels 0 4
three_failures 3 7
enter_after_box 2 5
practice_session 1 6 0 2
transition_table 3 7
window_identity
# A screen that the scale factor divides, so that the window fills it in
# whole logical pixels.
xs_stop
SCREEN=1920x1200
if xs_start $SCREEN; then
    mealy_scaled 0 2 1.5
else
    fail "no second X server: $XS_ERROR"
fi
# Last: the window manager stays on the display once started.
restore_under_window_manager

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all real-window scenarios passed"
