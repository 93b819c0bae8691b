#!/bin/sh
# Installs the build into a scratch prefix and makes the Debian package into a
# scratch folder, then checks that both hold the program, the preview
# pictures, the desktop entry (started in the pictures' folder), the icon and
# the AppStream metadata, and the answer-sheet program with its manual page,
# and that the package depends on Qt and the fonts.
# Last, it starts the packaged program as its desktop entry does (in the Path
# folder) in a private X server, where one is to be had, and looks for the
# preview pictures on the screen.
# Usage: check_package.sh BUILD_FOLDER APP_ID [CMAKE [CPACK]]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
. "$source_dir/tests/xvfb/xsession.sh"

build=$(cd "$1" && pwd)
app_id=$2
cmake=${3:-cmake}
cpack=${4:-cpack}

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "SKIP: dpkg-deb is not installed, no Debian package can be made here"
    exit 77
fi

scratch=$(mktemp -d)
trap 'xs_stop; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files a prefix must hold, relative to it.
expected_files() {
    echo "bin/gsa-marking"
    echo "bin/gsa-answers"
    echo "share/man/man1/gsa-answers.1.gz"
    for digit in 0 1 2 3 4 5 6 7 8 9; do
        echo "share/gsa-marking/trigger$digit.bmp"
    done
    echo "share/applications/$app_id.desktop"
    for size in 16 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/doc/gsa-marking/copyright"
    echo "share/doc/gsa-marking/changelog.gz"
    echo "share/man/man1/gsa-marking.1.gz"
}

# desktop_key FILE KEY [GROUP]: the value of KEY in the group (by default
# [Desktop Entry]).
desktop_key() {
    awk -v key="$2" -v group="[${3:-Desktop Entry}]" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# check_tree ROOT PREFIX: ROOT/PREFIX holds the files, and the desktop entry
# names PREFIX's program, pictures and icon.
check_tree() {
    root=$1
    prefix=$2
    for file in $(expected_files); do
        [ -f "$root$prefix/$file" ] || fail "$prefix/$file is missing"
    done
    [ -x "$root$prefix/bin/gsa-marking" ] || fail "$prefix/bin/gsa-marking is not executable"
    [ -x "$root$prefix/bin/gsa-answers" ] || fail "$prefix/bin/gsa-answers is not executable"
    man="$root$prefix/share/man/man1/gsa-answers.1.gz"
    if [ -f "$man" ]; then
        gzip -dc "$man" | grep -q '^\.TH GSA-ANSWERS 1' || fail "$man is not the manual page gsa-answers(1)"
    fi

    for size in 16 256; do
        png="$root$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        [ -f "$png" ] || continue
        # The PNG signature, then the width in the IHDR chunk.
        signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
        [ "$signature" = "89504e470d0a1a0a" ] || fail "$png is not a PNG file"
        width=$(od -An -tu1 -j16 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
        [ "$width" = "$size" ] || fail "$png is $width pixels wide, not $size"
    done

    desktop="$root$prefix/share/applications/$app_id.desktop"
    [ -f "$desktop" ] || return 0
    [ "$(desktop_key "$desktop" Name)" = "Разметка ГСА" ] || fail "desktop entry: Name"
    [ "$(desktop_key "$desktop" Type)" = "Application" ] || fail "desktop entry: Type"
    [ "$(desktop_key "$desktop" Exec)" = "$prefix/bin/gsa-marking" ] \
        || fail "desktop entry: Exec is '$(desktop_key "$desktop" Exec)'"
    [ "$(desktop_key "$desktop" Path)" = "$prefix/share/gsa-marking" ] \
        || fail "desktop entry: Path is '$(desktop_key "$desktop" Path)'"
    [ "$(desktop_key "$desktop" Icon)" = "$app_id" ] || fail "desktop entry: Icon"
    [ "$(desktop_key "$desktop" StartupWMClass)" = "gsa-marking" ] \
        || fail "desktop entry: StartupWMClass is '$(desktop_key "$desktop" StartupWMClass)'"
    [ "$(desktop_key "$desktop" StartupNotify)" = "true" ] || fail "desktop entry: StartupNotify"
    [ "$(desktop_key "$desktop" Actions)" = "practice;" ] || fail "desktop entry: Actions"
    [ "$(desktop_key "$desktop" Name "Desktop Action practice")" = "Тренировка" ] \
        || fail "desktop entry: the practice action's Name"
    [ "$(desktop_key "$desktop" Exec "Desktop Action practice")" = "$prefix/bin/gsa-marking --practice" ] \
        || fail "desktop entry: the practice action's Exec is '$(desktop_key "$desktop" Exec "Desktop Action practice")'"
    case ";$(desktop_key "$desktop" Categories)" in
    *";Education;"*) ;;
    *) fail "desktop entry: Categories lacks Education" ;;
    esac
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
    else
        echo "note: desktop-file-validate is not installed; the entry is not validated"
    fi

    metainfo="$root$prefix/share/metainfo/$app_id.metainfo.xml"
    [ -f "$metainfo" ] || return 0
    for tag in "<id>$app_id</id>" "<name>" "<summary>" "<description>" "<metadata_license>" \
        "<project_license>" "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "<category>Education</category>"; do
        grep -qF "$tag" "$metainfo" || fail "metainfo lacks $tag"
    done
    if command -v appstreamcli >/dev/null 2>&1; then
        appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 \
            || { cat "$scratch/appstream.log"; fail "appstreamcli rejects the metainfo"; }
    else
        echo "note: appstreamcli is not installed; the metainfo is not validated"
    fi
}

echo "== cmake --install into a scratch prefix"
"$cmake" --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log"; exit 1; }
check_tree "" "$scratch/prefix"

echo "== cpack -G DEB"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/package/*.deb)
echo "$(basename "$deb"):"
dpkg-deb -c "$deb" | awk '{ print "  " $NF }'

dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root" /usr
# Nothing but the prefix: no build paths, nothing in /usr/local.
dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -v -e '^\./$' -e '^\./usr/' \
    && fail "the package holds files outside /usr"

echo "== lintian"
if command -v lintian >/dev/null 2>&1; then
    # Errors and warnings fail; what lintian only notes is shown.
    lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 \
        || fail "lintian reports errors or warnings"
    grep -v 'running with root privileges' "$scratch/lintian.log" | sed 's/^/  /'
else
    fail "lintian is not installed (scripts/install-deps.sh installs it)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
wanted="libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 fonts-comic-neue"
if command -v dpkg-shlibdeps >/dev/null 2>&1; then
    wanted="$wanted libc6 libstdc++6"
fi
for package in $wanted; do
    case ", $depends," in
    *", $package"[,\ ]*) ;;
    *) fail "the package does not depend on $package" ;;
    esac
done

echo "== the packaged answer-sheet program writes a sheet without a display"
(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$scratch/root/usr/bin/gsa-answers" --variant 37 -o sheet37.json >/dev/null 2>&1) \
    || fail "the packaged gsa-answers fails"
grep -q '"variant": "37"' "$scratch/sheet37.json" 2>/dev/null || fail "the packaged gsa-answers wrote no sheet"

# check_started WHAT PROGRAM FOLDER: starts PROGRAM in FOLDER; it shows its
# window filling the screen and no box, with both previews drawn.
check_started() {
    if ! gsa_start "$2" "$3"; then
        fail "$1 did not show its window"
        return 1
    fi
    sleep 1
    # A picture not found or unreadable would show an error box.
    windows=$(xdotool search --all --onlyvisible --pid "$GSA_PID" 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "$1 shows $windows windows, not 1"
    [ "${GSA_WIDTH}x$GSA_HEIGHT" = 1280x1024 ] \
        || fail "$1: the window is ${GSA_WIDTH}x$GSA_HEIGHT, not the screen"
    rects=$(for t in "$UPPER_PREVIEW" "$LOWER_PREVIEW"; do
        echo "$t" | awk -F: -v ox="$GSA_X" -v oy="$GSA_Y" '{ print $3 + ox "," $4 + oy "," $5 "," $6 }'
    done)
    # shellcheck disable=SC2086
    for count in $(QT_QPA_PLATFORM=xcb "$probe" dark $rects); do
        [ "$count" -gt 200 ] || fail "$1: a preview shows no drawing ($count dark pixels)"
    done
}

echo "== the installed and the packaged program, started"
probe="$build/tests/xvfb/xvfb_probe"
desktop="$scratch/root/usr/share/applications/$app_id.desktop"
if [ ! -x "$probe" ]; then
    echo "note: $probe is not built; the programs are not started"
elif ! xs_start 1280x1024; then
    echo "note: no X server here ($XS_ERROR); the programs are not started"
    xs_stop
else
    eval "$(QT_QPA_PLATFORM=offscreen "$probe" points 0 0)"
    # From a folder of no pictures, as from a terminal: the pictures are
    # found beside the program.
    mkdir "$scratch/empty"
    check_started "the installed program, started in an empty folder" \
        "$scratch/prefix/bin/gsa-marking" "$scratch/empty"
    xs_stop_program
    # As the desktop entry starts it; its window is of the entry's class.
    if check_started "the packaged program, started as its desktop entry" \
        "$scratch/root$(desktop_key "$desktop" Exec)" "$scratch/root$(desktop_key "$desktop" Path)"; then
        class=$(xprop -id "$GSA_WINDOW" -notype WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
        [ "$class" = "$(desktop_key "$desktop" StartupWMClass)" ] \
            || fail "the window's class '$class' is not the entry's StartupWMClass"
    fi
    xs_stop
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
