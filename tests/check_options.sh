#!/bin/sh
# The program's command line, run as a user runs it: --help lists
# --practice and needs no display; an unknown option or a stray argument is
# one line on the standard error and exit status 2, with a display or
# without; the toolkit's own options keep working beside ours.
# Usage: check_options.sh PROGRAM PREVIEW_FOLDER
set -u
GSA=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# The program runs where its pictures are: a missing one would stop it at
# an error box.
cd "$2" || exit 1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A runtime folder of its own, so that the toolkit has nothing to warn about.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

# run ARGS...: runs the program; sets status, and leaves its output in
# $scratch/out and $scratch/err.
run() {
    timeout 60 "$GSA" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
}

# Without any display or platform.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM && run --help && exit "$status")
status=$?
[ "$status" -eq 0 ] || fail "--help without a display exits with $status"
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM && "$GSA" --help) | grep -q -- '--practice' \
    || fail "--help does not list --practice"

for args in "-platform offscreen --frobnicate" "-platform offscreen --practice --frobnicate" \
    "-platform offscreen stray" "-platform offscreen -x"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" -eq 2 ] || fail "'$args' exits with $status, not 2"
    lines=$(wc -l <"$scratch/err")
    [ "$lines" -eq 1 ] || fail "'$args' writes $lines lines on the standard error, not 1"
    grep -q '^gsa-marking: ' "$scratch/err" || fail "'$args' says: $(cat "$scratch/err")"
    [ -s "$scratch/out" ] && fail "'$args' writes on the standard output"
done

# Without a display the line is judged before the display is looked for:
# a bad one is named, with status 2, and the toolkit's own options and
# their values are passed over.
for case in "--bogus|unknown option '--bogus'" "--practice stray|unexpected argument 'stray'" \
    "-display :0 --bogus|unknown option '--bogus'" "-style fusion -x|unknown option '-x'" \
    "-qwindowtitle --bogus stray|unexpected argument 'stray'"; do
    args=${case%%|*}
    # shellcheck disable=SC2086
    (unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM && run $args && exit "$status")
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' without a display exits with $status, not 2"
    [ "$(cat "$scratch/err")" = "gsa-marking: ${case#*|} (see --help)" ] \
        || fail "'$args' without a display says: $(cat "$scratch/err")"
done

# The toolkit's options before and after ours; the window is made and
# painted, and the program ends by itself.
for args in "-platform offscreen --practice" "--practice -platform offscreen" \
    "-platform offscreen" "-style=fusion -qwindowtitle --x -platform offscreen"; do
    # shellcheck disable=SC2086
    GSA_QUIT_AFTER_FIRST_PAINT=1 run $args
    [ "$status" -eq 0 ] || fail "'$args' exits with $status: $(cat "$scratch/err")"
done

[ "$failures" -eq 0 ] || exit 1
echo "the command line behaves"
