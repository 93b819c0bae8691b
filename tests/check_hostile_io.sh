#!/bin/sh
# gsa-answers as a hostile classroom runs it: inputs that are no files or
# never end, reports that cannot be written, signals halfway, planted links.
# Each case gives the exit status, the one line on the standard error, and
# what is left in the folder; every run is under a memory limit far below
# what an unbounded read would take.
# Usage: check_hostile_io.sh GSA_ANSWERS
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
head -c $((16777216 - $(wc -c <"$in/at-cap") - 2)) /dev/zero | tr '\0' x >>"$in/at-cap"
printf ',\n' >>"$in/at-cap"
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
none|$in/folder|2|cannot read '$in/folder': it is a folder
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
# A field as large as the file may be is echoed cut.
x79=$(printf '%079d' 0 | tr 0 x)
run --check "$in/at-cap"
expect "--check a field at the cap" 2 \
    "$in/at-cap: row 2, column 17: the condition '$x79…' cannot be read at 'x'"
if [ -n "$socket" ]; then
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

[ "$failures" -eq 0 ] || exit 1
echo "gsa-answers stands a hostile classroom"
