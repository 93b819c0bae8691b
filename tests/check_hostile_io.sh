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
{ printf 'variant,automaton,from,to,condition,output\n05,mealy,a1,a2,'
  head -c 16777100 /dev/zero | tr '\0' x; } >"$in/at-cap"
truncate -s 16777216 "$in/at-cap"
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

[ "$failures" -eq 0 ] || exit 1
echo "gsa-answers stands a hostile classroom"
