#!/bin/sh
# gsa-answers as a hostile classroom runs it: inputs that are no files or
# never end, reports that cannot be written, signals halfway, planted links.
# Each case gives the exit status, the one line on the standard error, and
# what is left in the folder; every run is under a memory limit far below
# what an unbounded read would take.
# Usage: check_hostile_io.sh GSA_ANSWERS [sanitized]
# A sanitizer's build reserves terabytes of address space at its start, so
# there the memory limit is left out.
# shellcheck disable=SC3045 # dash's and bash's ulimit both take -v
set -u
GSA=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C
# About three times what the program takes for a table file at the cap;
# an unbounded read of /dev/zero passes it within a second.
memory_kb=400000
[ "${2:-}" = sanitized ] && memory_kb=unlimited

# run ARGS...: the program under the memory limit, with a guard against a
# hang; sets status and leaves its output in $scratch/out and $scratch/err.
run() {
    (ulimit -v "$memory_kb" && exec timeout 20 "$GSA" "$@") >"$scratch/out" 2>"$scratch/err"
    status=$?
}

# expect WHAT STATUS LINE: the last run's exit status, and its standard error
# exactly the one line "gsa-answers: LINE" (nothing when LINE is empty).
expect() {
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, not $2"
    if [ -z "$3" ]; then
        [ -s "$scratch/err" ] && fail "$1: says $(head -c 300 "$scratch/err")"
    else
        printf 'gsa-answers: %s\n' "$3" | cmp -s - "$scratch/err" \
            || fail "$1: says '$(head -c 300 "$scratch/err")', not '$3'"
    fi
}

# listing FOLDER: the names in FOLDER, hidden ones too, one a line.
listing() { (cd "$1" && ls -A); }

# --- Input: only regular files, within 16 MiB -------------------------------
in=$scratch/in
mkdir "$in"
run -o "$in/right.csv" --variant 05
expect "writing the fixture" 0 ""
mkdir "$in/folder"
mkfifo "$in/fifo"
truncate -s 2G "$in/sparse"
truncate -s 16777217 "$in/over"
# Exactly at the cap: read, then refused for what it holds.
printf 'variant,automaton,from,to,condition,output\n05,mealy,a1,a2,' >"$in/at-cap"
written=$(wc -c <"$in/at-cap")
head -c $((16777216 - written - 2)) /dev/zero | tr '\0' x >>"$in/at-cap"
printf ',\n' >>"$in/at-cap"
head -c 1000 /dev/zero | tr '\0' h >"$in/long-header"
ln -s "$in/gone" "$in/nowhere"
ln -s "$in/fifo" "$in/to-fifo"
socket=
if command -v python3 >/dev/null; then
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$in/socket" && socket=$in/socket
fi
before=$(listing "$in")

# FEED|FILE|STATUS|LINE: FEED is what the standard input gets.
while IFS='|' read -r feed file want line; do
    [ -n "$feed" ] || continue
    case $feed in
    none) run --check "$file" </dev/null ;;
    right) run --check "$file" <"$in/right.csv" ;;
    zero) run --check "$file" </dev/zero ;;
    urandom) run --check "$file" </dev/urandom ;;
    yes) status=$( (yes | run --check "$file"; echo "$status") | tail -n 1) ;;
    esac
    expect "--check $file < $feed" "$want" "$line"
done <<CASES
none|$in/right.csv|0|
right|-|0|
none|/dev/zero|2|cannot read '/dev/zero': it is a device, not a file
none|/dev/urandom|2|cannot read '/dev/urandom': it is a device, not a file
none|/dev/null|2|cannot read '/dev/null': it is a device, not a file
none|$in/folder|2|cannot read '$in/folder': the folder holds no .csv file
none|$in/fifo|2|cannot read '$in/fifo': it is a named pipe, not a file
none|$in/to-fifo|2|cannot read '$in/to-fifo': it is a named pipe, not a file
none|$in/sparse|2|cannot read '$in/sparse': it is larger than 16 MiB
none|$in/over|2|cannot read '$in/over': it is larger than 16 MiB
none|$in/nowhere|2|cannot read '$in/nowhere': it is a link to nothing
none|$in/missing|2|cannot read '$in/missing': No such file or directory
none|$in/right.csv/x|2|cannot read '$in/right.csv/x': Not a directory
zero|-|2|cannot read the standard input: it is larger than 16 MiB
urandom|-|2|cannot read the standard input: it is larger than 16 MiB
yes|-|2|cannot read the standard input: it is larger than 16 MiB
CASES
# A field as large as the file may be is echoed cut; it is a fault of its
# row, in the report.
x79=$(printf '%079d' 0 | tr 0 x)
run --check "$in/at-cap"
expect "--check a field at the cap" 1 ""
grep -qxF "row 2, column 17: the condition '$x79…' cannot be read at 'x'" "$scratch/out" \
    || fail "--check a field at the cap: reports $(head -c 300 "$scratch/out")"
# A header of a hundred megabytes' worth is echoed cut too.
run --check "$in/long-header"
expect "--check a long header" 2 \
    "$in/long-header: row 1: the header must be 'variant,automaton,from,to,condition,output' (in any order, or in Russian), not '$(printf '%079d' 0 | tr 0 h)…'"
if [ -n "$socket" ]; then # python3 is there
    # A standard input the caller made non-blocking, its writer still slow.
    status=$( ( (sleep 0.3 && cat "$in/right.csv") |
        (ulimit -v "$memory_kb" && exec python3 -c 'import fcntl, os, sys
fcntl.fcntl(0, fcntl.F_SETFL, fcntl.fcntl(0, fcntl.F_GETFL) | os.O_NONBLOCK)
os.execv(sys.argv[1], sys.argv[1:])' "$GSA" --check - >"$scratch/out" 2>"$scratch/err")
        echo "$?") | tail -n 1)
    expect "--check - on a non-blocking pipe" 0 ""
    run --check "$socket"
    expect "--check a socket" 2 "cannot read '$socket': it is a socket, not a file"
fi
if [ "$(id -u)" -ne 0 ]; then
    cp "$in/right.csv" "$in/locked" && chmod 000 "$in/locked"
    run --check "$in/locked"
    expect "--check an unreadable file" 2 "cannot read '$in/locked': Permission denied"
    rm -f "$in/locked"
fi
[ "$(listing "$in")" = "$before" ] || fail "--check left in its folder: $(listing "$in")"

# --- Output: a report that is lost is a failure -----------------------------
# A wrong table, so that the report's lines are what tells it.
sed 's/^05,mealy,a1,a2,1,Y1/05,mealy,a1,a2,1,Y2/' "$in/right.csv" >"$in/wrong.csv"
cmp -s "$in/right.csv" "$in/wrong.csv" && fail "the wrong table's fixture is right"
# TO|ARGS: TO is where the standard output goes.
while IFS='|' read -r to args; do
    [ -n "$to" ] || continue
    # shellcheck disable=SC2086
    case $to in
    full) (ulimit -v "$memory_kb" && exec timeout 20 "$GSA" $args) >/dev/full 2>"$scratch/err" ;;
    closed) (ulimit -v "$memory_kb" && exec timeout 20 "$GSA" $args) >&- 2>"$scratch/err" ;;
    esac
    status=$?
    # The system's reason, in its own words.
    case $to in
    full) reason="No space left on device" ;;
    closed) reason="Bad file descriptor" ;;
    esac
    expect "$args > $to" 2 "cannot write the report: $reason"
done <<CASES
full|--check $in/right.csv
full|--check $in/wrong.csv
closed|--check $in/right.csv
closed|--check $in/wrong.csv
full|--help
closed|--version
CASES
# The report and the verdict as they are when the output takes them.
run --check "$in/wrong.csv"
expect "--check a wrong table" 1 ""
grep -q '^05 mealy: wrong' "$scratch/out" || fail "--check a wrong table reports $(cat "$scratch/out")"
# With every standard descriptor closed, FILE is still what it is, and
# nothing strays into it.
out=$scratch/out-closed
mkdir "$out"
(cd "$out" && ulimit -v "$memory_kb" && exec "$GSA" -o t.csv --variant 05 <&- >&- 2>&-)
status=$?
[ "$status" -eq 0 ] || fail "-o with closed standard descriptors exits with $status"
cmp -s "$out/t.csv" "$in/right.csv" || fail "-o with closed standard descriptors writes another file"
[ "$(listing "$out")" = "t.csv" ] || fail "-o with closed standard descriptors leaves $(listing "$out")"

# --- Signals halfway: the temporary file goes with the process --------------
sig=$scratch/signals
mkdir "$sig"
# temporaries FOLDER: the temporary files of all.pdf in FOLDER.
temporaries() { listing "$1" | grep '^\.all\.pdf\.gsa-answers-[0-9]*\.......$'; }
# start_writing FOLDER [ENV OPTION]: starts writing all 100 variants into
# FOLDER/all.pdf, with every signal at its default (a background job of the
# shell ignores SIGINT and SIGQUIT) or as env's option sets it; sets pid once
# the temporary file is there.
start_writing() {
    (cd "$1" && ulimit -v "$memory_kb" && exec env "${2:---default-signal}" "$GSA" -o all.pdf) \
        >/dev/null 2>"$scratch/err" &
    pid=$!
    tries=0
    until temporaries "$1" >/dev/null || [ "$tries" -ge 1000 ]; do
        tries=$((tries + 1))
        sleep 0.01
    done
}
for name in HUP INT QUIT PIPE ALRM USR1 USR2 TERM XCPU VTALRM PROF RTMIN; do
    printf 'old\n' >"$sig/all.pdf"
    start_writing "$sig"
    kill -s "$name" "$pid"
    wait "$pid" 2>/dev/null
    status=$?
    if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != "$name" ]; then
        fail "SIG$name halfway: exit status $status"
    fi
    [ "$(listing "$sig")" = "all.pdf" ] || fail "SIG$name halfway leaves $(listing "$sig")"
    [ "$(cat "$sig/all.pdf")" = "old" ] || fail "SIG$name halfway changes the old file"
done
# A signal the caller ignores (nohup's SIGHUP) stays ignored.
start_writing "$sig" --ignore-signal=HUP
kill -s HUP "$pid"
wait "$pid" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "an ignored SIGHUP ends the program: exit status $status"
[ "$(listing "$sig")" = "all.pdf" ] || fail "an ignored SIGHUP leaves $(listing "$sig")"
head -c 5 "$sig/all.pdf" | grep -q '%PDF-' || fail "an ignored SIGHUP stops the writing"
# SIGKILL cannot be caught: its temporary file stays until the next run
# that writes the same FILE, which removes it; one a run still writes stays.
printf 'old\n' >"$sig/all.pdf"
start_writing "$sig"
kill -s KILL "$pid"
wait "$pid" 2>/dev/null
[ -n "$(temporaries "$sig")" ] || fail "SIGKILL halfway leaves no temporary file to clean"
start_writing "$sig"
(cd "$sig" && exec "$GSA" -o all.pdf --variant 05) 2>"$scratch/err"
status=$?
expect "-o all.pdf beside a killed run's and a running run's temporary files" 0 ""
[ "$(temporaries "$sig" | grep -c "gsa-answers-$pid\.")" -eq 1 ] \
    || fail "the next run removes a running run's temporary file: $(listing "$sig")"
wait "$pid" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "the running run ends with $status beside the next one"
[ "$(listing "$sig")" = "all.pdf" ] || fail "after a killed run and the next: $(listing "$sig")"

# --- Links and permissions ----------------------------------------------------
links=$scratch/links
mkdir "$links"
printf 'old\n' >"$links/read-only.csv"
chmod 444 "$links/read-only.csv"
ln -s "$links/gone.csv" "$links/nowhere.csv"
ln -s "$in/fifo" "$links/to-fifo.csv"
printf 'old\n' >"$links/real.csv"
ln -s real.csv "$links/link.csv"
before=$(listing "$links")
# FILE|STATUS|LINE
while IFS='|' read -r file want line; do
    [ -n "$file" ] || continue
    run -o "$links/$file" --variant 05
    expect "-o $file" "$want" "$line"
done <<CASES
read-only.csv|2|cannot write '$links/read-only.csv': it is read-only
nowhere.csv|2|cannot write '$links/nowhere.csv': it is a link to nothing
to-fifo.csv|2|cannot write '$links/to-fifo.csv': it is not a regular file
link.csv|0|
CASES
[ "$(listing "$links")" = "$before" ] || fail "-o over links leaves $(listing "$links")"
[ "$(cat "$links/read-only.csv")" = "old" ] || fail "a read-only FILE is replaced"
[ -L "$links/link.csv" ] || fail "-o over a link replaces the link"
cmp -s "$links/real.csv" "$in/right.csv" || fail "-o over a link does not replace its target"

# as_other COMMAND...: the command as a user id nobody has, or as the user
# where the test does not run as root.
other=$(id -u)
as_other=
if [ "$other" -eq 0 ] && command -v setpriv >/dev/null; then
    other=54321
    as_other="setpriv --reuid=$other --regid=$other --clear-groups --"
    # shellcheck disable=SC2086
    $as_other test -x "$GSA" || other=0 # a build in a private folder
fi
# A link to a file the user may not look at is not "a link to nothing".
hidden=$scratch/hidden
mine=$scratch/mine
mkdir -m 700 "$hidden"
mkdir -m 755 "$mine"
printf 'old\n' >"$hidden/x.csv"
ln -s "$hidden/x.csv" "$mine/hidden.csv"
[ "$other" -ne "$(id -u)" ] && chown -R "$other:$other" "$mine"
chmod 755 "$scratch"
chmod 000 "$hidden"
[ "$(id -u)" -eq 0 ] && chmod 700 "$hidden"
if [ "$other" -ne 0 ]; then
    # shellcheck disable=SC2086
    (ulimit -v "$memory_kb" && exec $as_other "$GSA" -o "$mine/hidden.csv" --variant 05) \
        >/dev/null 2>"$scratch/err"
    status=$?
    expect "-o a link into a folder the user may not enter" 2 \
        "cannot write '$mine/hidden.csv': Permission denied"
fi
chmod 700 "$hidden"
[ "$(cat "$hidden/x.csv")" = "old" ] || fail "a hidden link's target is replaced"

# Root's cases: a link another user planted in a shared sticky folder, and
# another user's file replaced by root.
if [ "$(id -u)" -eq 0 ] && [ "$other" -ne 0 ]; then
    shared=$scratch/shared
    victim=$scratch/victim
    mkdir -m 1777 "$shared"
    mkdir "$victim"
    printf 'grades\n' >"$victim/grades.txt"
    ln -s "$victim/grades.txt" "$shared/answers.csv"
    chown -h "$other:$other" "$shared/answers.csv"
    run -o "$shared/answers.csv" --variant 05
    expect "-o another user's link in a sticky folder" 2 \
        "cannot write '$shared/answers.csv': it is another user's link in a shared folder"
    run --check "$shared/answers.csv"
    expect "--check another user's link in a sticky folder" 2 \
        "cannot read '$shared/answers.csv': it is another user's link in a shared folder"
    [ "$(cat "$victim/grades.txt")" = "grades" ] || fail "a planted link's target is replaced"
    [ "$(listing "$shared")" = "answers.csv" ] || fail "a planted link leaves $(listing "$shared")"
    chown -h 0:0 "$shared/answers.csv"
    run -o "$shared/answers.csv" --variant 05
    expect "-o root's own link in a sticky folder" 0 ""
    cmp -s "$victim/grades.txt" "$in/right.csv" || fail "root's own link is not followed"

    printf 'old\n' >"$mine/private.csv"
    chown "$other:$other" "$mine/private.csv"
    chmod 640 "$mine/private.csv"
    run -o "$mine/private.csv" --variant 05
    expect "root replacing another user's file" 0 ""
    [ "$(stat -c '%u:%g %a' "$mine/private.csv")" = "$other:$other 640" ] \
        || fail "root's replacement is $(stat -c '%u:%g %a' "$mine/private.csv")"
fi
# The user's own file keeps its mode.
printf 'old\n' >"$links/mode.csv"
chmod 604 "$links/mode.csv"
run -o "$links/mode.csv" --variant 05
expect "-o a file of mode 604" 0 ""
[ "$(stat -c '%a' "$links/mode.csv")" = "604" ] || fail "a replaced file's mode is lost"

# --- Side effects: nothing but FILE -----------------------------------------
side=$scratch/side
mkdir "$side" "$side/tmp" "$side/home"
long=$(printf '%0251d.csv' 0) # 255 bytes, the system's limit
bad=$(printf 'bad\377\376.csv')
for file in t.csv t.pdf "$long" "$bad"; do
    (cd "$side" && unset XDG_RUNTIME_DIR XDG_CACHE_HOME XDG_CONFIG_HOME &&
        TMPDIR=$side/tmp HOME=$side/home exec "$GSA" -o "$file" --variant 05) \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    expect "-o a file named $(printf '%s' "$file" | head -c 20)…" 0 ""
    [ "$(listing "$side")" = "$(printf 'home\n%s\ntmp' "$file" | LC_ALL=C sort)" ] \
        || fail "-o $file leaves $(listing "$side" | head -c 300)"
    [ -z "$(listing "$side/tmp")$(listing "$side/home")" ] \
        || fail "-o $file makes $(listing "$side/tmp") $(listing "$side/home")"
    rm -f "$side/$file"
done
(cd "$side" && XDG_RUNTIME_DIR=$side/none exec "$GSA" -o t.csv --variant 05) 2>"$scratch/err"
status=$?
expect "-o with a runtime folder that is not there" 0 ""
[ ! -e "$side/none" ] || fail "-o makes the runtime folder XDG_RUNTIME_DIR names"
rm -f "$side/t.csv"
# Without a font configuration: the program's own line for a drawing, and
# no line at all for data that needs no fonts.
for file in t.pdf t.csv; do
    (cd "$side" && FONTCONFIG_FILE=$side/none.conf exec "$GSA" -o "$file" --variant 05) \
        2>"$scratch/err"
    status=$?
    case $file in
    *.pdf) expect "-o $file without a font configuration" 2 "cannot draw '$file': there is no font configuration: FONTCONFIG_FILE names '$side/none.conf', which is not there" ;;
    *) expect "-o $file without a font configuration" 0 "" ;;
    esac
done
[ "$(listing "$side")" = "$(printf 'home\nt.csv\ntmp')" ] \
    || fail "without a font configuration: $(listing "$side")"

[ "$failures" -eq 0 ] || exit 1
echo "gsa-answers stands a hostile classroom"
