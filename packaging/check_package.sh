#!/bin/sh
# Installs the build into a scratch prefix and checks what it holds. Then
# builds the Debian packages with dpkg-buildpackage from copies of the
# source in two folders of different names: once as a build daemon would
# (tests left out, the C locale, no runtime folder), once with the tests on
# under a non-English locale. It checks that the packages hold the program,
# the preview pictures (in the architecture-independent gsa-marking-data),
# the desktop entry (started in the pictures' folder, named in English and
# in Russian), the icon, the AppStream metadata and the answer-sheet
# program with the manual pages, dated as the changelog is; that lintian
# --pedantic finds no error and no warning; that each library is named once
# in Depends and libc6's version covers every symbol version the programs
# need; that no file holds the build folder's path or a time after
# SOURCE_DATE_EPOCH; that the two builds are byte-identical; that the
# benchmark was not built and the toolkit never lacked a runtime folder.
# It builds the second tree once more, arch-only, as a binNMU (a "+b1"
# changelog entry), and runs the autopkgtest with the null runner where
# autopkgtest is installed and packages may be installed (as root).
# Last, it starts the packaged program as its desktop entry does (in the Path
# folder) in a private X server, where one is to be had, and looks for the
# preview pictures on the screen.
# Usage: check_package.sh BUILD_FOLDER APP_ID [CMAKE]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
. "$source_dir/tests/xvfb/xsession.sh"

build=$(cd "$1" && pwd)
app_id=$2
cmake=${3:-cmake}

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
        echo "share/gsa-marking/trigger$digit@2x.bmp"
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

# changelog_day CHANGELOG: the day of its newest entry, as written, as
# YYYY-MM-DD; changelog_version CHANGELOG: that entry's version.
changelog_day() {
    date -u -d "$(sed -n 's/^ -- .*>  [A-Z][a-z][a-z], \([0-9]* [A-Z][a-z][a-z] [0-9]*\) .*/\1/p' "$1" | head -n 1)" +%F
}
changelog_version() {
    sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$1"
}
release_day=$(changelog_day "$source_dir/debian/changelog")
# The upstream part: no epoch, Debian revision or rebuild suffix.
project_version=$(changelog_version "$source_dir/debian/changelog" | sed 's/^[0-9]*://; s/-[^-]*$//; s/+.*//')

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
    for page in gsa-marking gsa-answers; do
        man="$root$prefix/share/man/man1/$page.1.gz"
        [ -f "$man" ] || continue
        title=$(echo "$page" | tr a-z A-Z)
        th=$(gzip -dc "$man" | head -n 1)
        [ "$th" = ".TH $title 1 $release_day \"$page $project_version\" \"User Commands\"" ] \
            || fail "$man: the title line '$th' is not of $page $project_version of $release_day"
    done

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
    [ "$(desktop_key "$desktop" Name)" = "GSA Marking" ] || fail "desktop entry: Name"
    [ "$(desktop_key "$desktop" "Name[ru]")" = "Разметка ГСА" ] || fail "desktop entry: Name[ru]"
    for key in GenericName Comment; do
        [ -n "$(desktop_key "$desktop" "$key")" ] && [ -n "$(desktop_key "$desktop" "$key[ru]")" ] \
            || fail "desktop entry: $key or $key[ru] is missing"
    done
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
    [ "$(desktop_key "$desktop" Name "Desktop Action practice")" = "Practice" ] \
        || fail "desktop entry: the practice action's Name"
    [ "$(desktop_key "$desktop" "Name[ru]" "Desktop Action practice")" = "Тренировка" ] \
        || fail "desktop entry: the practice action's Name[ru]"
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
    for tag in "<id>$app_id</id>" "<name>GSA Marking</name>" "<name xml:lang=\"ru\">Разметка ГСА</name>" \
        "<summary>" "<description>" "<metadata_license>" "<release version=\"$project_version\" date=\"$release_day\">" \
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
# The installed programs hold no path of the source or the build folder.
held=$(grep -rl -e "$source_dir" -e "$build" "$scratch/prefix" 2>/dev/null | tr '\n' ' ')
[ -z "$held" ] || fail "installed files hold the source or build folder's path: $held"

for tool in dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        [ "$failures" -eq 0 ] || exit 1
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

# copy_source FOLDER: the source as it stands (tracked and new files that
# git does not ignore), or, outside git, all but the build folders.
copy_source() {
    mkdir -p "$1"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source_dir" && git ls-files -z -co --exclude-standard \
            | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done; :' sh \
            | xargs -0 cp -P --parents -t "$1")
    else
        (cd "$source_dir" && tar -cf - --exclude='./build*' --exclude='./obj-*' \
            --exclude='./debian/.debhelper' --exclude='./debian/tmp' .) | (cd "$1" && tar -xf -)
    fi
}

jobs=$(nproc)
[ "$jobs" -le 6 ] || jobs=6
# A locale whose messages are not English, for the build with tests
# (scripts/install-deps.sh generates ru_RU.UTF-8).
foreign_locale=
for wanted in ru_RU et_EE; do
    [ -n "$foreign_locale" ] || foreign_locale=$(locale -a 2>/dev/null | grep -i -m 1 "^$wanted\.utf-\?8\$" || :)
done
if [ -z "$foreign_locale" ]; then
    echo "note: neither ru_RU.UTF-8 nor et_EE.UTF-8 is generated; the tests run under C.UTF-8"
    foreign_locale=C.UTF-8
fi
# build_packages FOLDER NAME OPTIONS LOCALE [ARGUMENTS...]: the packages
# built from the source in FOLDER/NAME with DEB_BUILD_OPTIONS and the locale
# given, without a runtime folder as on a build daemon, left in FOLDER;
# dpkg-buildpackage's ARGUMENTS are -b unless given.
build_packages() {
    folder=$1
    name=$2
    options=$3
    build_locale=$4
    shift 4
    [ "$#" -gt 0 ] || set -- -b
    started=$(date +%s)
    (cd "$folder/$name" && env -u XDG_RUNTIME_DIR -u LANGUAGE LC_ALL="$build_locale" \
        DEB_BUILD_OPTIONS="$options parallel=$jobs" dpkg-buildpackage -us -uc "$@" \
        >"$folder/build.log" 2>&1) || {
        tail -n 60 "$folder/build.log"
        echo "FAIL: dpkg-buildpackage $* in $folder/$name (${options:-tests on}, $build_locale)"
        exit 1
    }
    echo "dpkg-buildpackage $* in $folder/$name (${options:-tests on}, $build_locale):" \
        "$(($(date +%s) - started)) s"
    # The toolkit had its runtime folder, and the benchmark, though the
    # builder may have its library, was left out.
    grep -n 'QStandardPaths: ' "$folder/build.log" | head -n 3 | grep . \
        && fail "the toolkit lacked a runtime folder in the build in $folder/$name"
    grep -q -e 'gsa-bench' "$folder/build.log" && fail "the build in $folder/$name built the benchmark"
    return 0
}

echo "== dpkg-buildpackage, twice, in two folders"
# One copy of the source, taken once, so that both builds build the same.
copy_source "$scratch/one/gsa-marking"
mkdir "$scratch/two"
cp -a "$scratch/one/gsa-marking" "$scratch/two/another-folder"
build_packages "$scratch/one" gsa-marking nocheck C.UTF-8
build_packages "$scratch/two" another-folder "" "$foreign_locale"
grep -q 'tests passed' "$scratch/two/build.log" || fail "the build with tests ran no tests"
grep -q 'no benchmarks' "$scratch/two/build.log" || fail "the build with tests did not leave the benchmark out"
packages="gsa-marking gsa-marking-data gsa-answers"
for package in $packages; do
    debs=$(ls "$scratch"/one/"$package"_*.deb)
    echo "$(basename "$debs"):"
    dpkg-deb -c "$debs" | awk '{ print "  " $NF }'
    dpkg-deb -x "$debs" "$scratch/root"
done
check_tree "$scratch/root" /usr
for package in $packages; do
    for file in copyright changelog.gz; do
        [ -f "$scratch/root/usr/share/doc/$package/$file" ] \
            || fail "the package $package has no /usr/share/doc/$package/$file"
    done
done

# The pictures are the data package's alone, which is the same for every
# architecture, and the program depends on it at the source's version.
version=$(changelog_version "$scratch/one/gsa-marking/debian/changelog")
field() { dpkg-deb -f "$scratch/one/$1"_*.deb "$2"; }
[ "$(field gsa-marking-data Architecture)" = all ] || fail "gsa-marking-data is not Architecture: all"
[ "$(field gsa-marking-data Multi-Arch)" = foreign ] || fail "gsa-marking-data is not Multi-Arch: foreign"
for package in gsa-marking gsa-answers; do
    dpkg-deb -c "$scratch/one/$package"_*.deb | grep -q '\.bmp$' && fail "$package holds preview pictures"
done
[ "$(dpkg-deb -c "$scratch/one/gsa-marking-data"_*.deb | grep -c '/usr/share/gsa-marking/trigger.*\.bmp$')" -eq 20 ] \
    || fail "gsa-marking-data does not hold the 20 preview pictures"
field gsa-marking Depends | tr ',' '\n' | sed 's/^ *//' | grep -qx "gsa-marking-data (= $version)" \
    || fail "gsa-marking does not depend on gsa-marking-data (= $version): $(field gsa-marking Depends)"

# Each package holds nothing but /usr; each, its debug symbols' too, is the
# same built in either folder, in either locale, with or without tests.
for package in $packages; do
    dpkg-deb -c "$scratch/one/$package"_*.deb | awk '{ print $6 }' \
        | grep -v -e '^\./$' -e '^\./usr/' && fail "$package holds files outside /usr"
done
for deb in "$scratch"/one/*.deb; do
    name=$(basename "$deb")
    cmp -s "$deb" "$scratch/two/$name" || fail "$name differs between the two builds"
done

# No build path in any file, and no time after the changelog's.
epoch=$(cd "$scratch/one/gsa-marking" && dpkg-parsechangelog -STimestamp)
held=$(grep -rl -e "$scratch" -e "$source_dir" -e "$build" "$scratch/root" 2>/dev/null | tr '\n' ' ')
[ -z "$held" ] || fail "files hold a build folder's path: $held"
for deb in "$scratch"/one/*.deb; do
    newer=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time \
        | awk '{ print $4 " " $5 }' | while read -r day time; do
            [ "$(date -u -d "$day $time" +%s)" -le "$epoch" ] || echo x
        done | wc -l)
    [ "$newer" -eq 0 ] || fail "$(basename "$deb"): $newer entries are newer than SOURCE_DATE_EPOCH"
done

echo "== lintian --pedantic"
# Errors and warnings fail; what lintian only notes is shown.
changes=$(ls "$scratch"/one/*.changes)
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$scratch/lintian.log" 2>&1 \
    || fail "lintian reports errors or warnings"
grep -v 'running with root privileges' "$scratch/lintian.log" | sed 's/^/  /'

# depends_of PACKAGE: its Depends, one package name a line.
depends_of() {
    dpkg-deb -f "$scratch/one/$1"_*.deb Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//'
}
for package in gsa-marking gsa-answers; do
    echo "$package Depends: $(dpkg-deb -f "$scratch/one/$package"_*.deb Depends)"
    twice=$(depends_of "$package" | sort | uniq -d | tr '\n' ' ')
    [ -z "$twice" ] || fail "$package names $twice more than once in Depends"
    for wanted in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation2 \
        fonts-comic-neue; do
        depends_of "$package" | grep -qx "$wanted" || fail "$package does not depend on $wanted"
    done
done
depends_of gsa-answers | grep -qx libqt6svg6 || fail "gsa-answers does not depend on libqt6svg6"
depends_of gsa-marking | grep -qx libqt6svg6 && fail "gsa-marking depends on libqt6svg6, which only gsa-answers uses"
[ "$(dpkg-deb -f "$scratch/one/gsa-marking"_*.deb Recommends)" = qt6-wayland ] \
    || fail "gsa-marking does not recommend qt6-wayland"

# libc6's version in Depends covers every version of the C library the
# programs ask for, the packed relocations' need (glibc 2.36) included,
# which is a version without a symbol that the dependency scan misses.
for package in gsa-marking gsa-answers; do
    libc=$(dpkg-deb -f "$scratch/one/$package"_*.deb Depends | tr ',' '\n' \
        | sed -n 's/^ *libc6 (>= \([^)]*\)).*/\1/p')
    for program in $(dpkg-deb -c "$scratch/one/$package"_*.deb | awk '$6 ~ /^\.\/usr\/bin\/./ { print $6 }'); do
        program="$scratch/root/${program#./}"
        needed=$(readelf -V --wide "$program" | awk '
            /File: libc\.so\.6/ { inside = 1; next }
            /File:/ { inside = 0 }
            inside && / Name: GLIBC_ABI_DT_RELR/ { print "2.36"; next }
            inside && / Name: GLIBC_[0-9]/ { sub(/.*Name: GLIBC_/, ""); sub(/ .*/, ""); print }' \
            | sort -V | tail -n 1)
        [ -n "$needed" ] || { fail "$(basename "$program") asks for no version of libc.so.6"; continue; }
        dpkg --compare-versions "${libc:-0}" ge "$needed" \
            || fail "$(basename "$program") needs glibc $needed, but $package depends on libc6 (>= ${libc:-?})"
    done
done

echo "== a binNMU: the second tree built again, arch-only, with a +b1 entry"
# As a build daemon does: an entry on top of the changelog, a day after the
# newest, and only the architecture's packages. The tree is built already,
# so only what the changelog feeds is made again.
tree="$scratch/two/another-folder"
binnmu="$version+b1"
binnmu_time=$(date -u -R -d "@$((epoch + 86400))")
{
    printf 'gsa-marking (%s) unstable; urgency=low, binary-only=yes\n\n' "$binnmu"
    printf '  * Binary-only non-maintainer upload for %s; no source changes.\n' \
        "$(dpkg --print-architecture)"
    printf '  * Rebuild.\n\n -- Build Daemon <buildd@example.org>  %s\n\n' "$binnmu_time"
    cat "$tree/debian/changelog"
} >"$scratch/changelog"
mv "$scratch/changelog" "$tree/debian/changelog"
rm -f "$tree/debian/debhelper-build-stamp" "$tree"/debian/*.debhelper.log
build_packages "$scratch/two" another-folder nocheck C.UTF-8 -B -nc
binnmu_day=$(date -u -d "@$((epoch + 86400))" +%F)
for package in gsa-marking gsa-answers; do
    deb="$scratch/two/${package}_${binnmu}_$(dpkg --print-architecture).deb"
    if [ ! -f "$deb" ]; then
        fail "the binNMU built no $(basename "$deb")"
        continue
    fi
    th=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/man/man1/$package.1.gz" | gzip -dc | head -n 1)
    [ "$th" = ".TH $(echo "$package" | tr a-z A-Z) 1 $binnmu_day \"$package $project_version\" \"User Commands\"" ] \
        || fail "the binNMU's $package.1 begins '$th'"
done
ls "$scratch"/two/gsa-marking-data_"$binnmu"_* >/dev/null 2>&1 && fail "the binNMU built gsa-marking-data"
dpkg-deb -f "$scratch/two/gsa-marking_${binnmu}_$(dpkg --print-architecture).deb" Depends 2>/dev/null \
    | tr ',' '\n' | sed 's/^ *//' | grep -qx "gsa-marking-data (= $version)" \
    || fail "the binNMU's gsa-marking does not depend on gsa-marking-data (= $version)"

echo "== autopkgtest, null runner"
# It installs the packages on this machine, so it runs only as root, and
# removes again those that were not installed before.
if ! command -v autopkgtest >/dev/null 2>&1; then
    echo "note: autopkgtest is not installed; the package's tests are not run"
elif [ "$(id -u)" -ne 0 ]; then
    echo "note: not root; the autopkgtest, which installs the packages, is not run"
else
    installed_before=$(for package in $packages; do
        dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$package" 2>/dev/null || :
    done | awk '$1 == "installed" { print $2 }')
    started=$(date +%s)
    debs=$(for package in $packages; do ls "$scratch"/one/"$package"_*.deb; done)
    # shellcheck disable=SC2086
    autopkgtest -o "$scratch/autopkgtest" "$scratch/one/gsa-marking/" $debs -- null \
        >"$scratch/autopkgtest.log" 2>&1 || {
        tail -n 40 "$scratch/autopkgtest.log"
        fail "autopkgtest fails"
    }
    sed -n '/^[a-z-]* *\(PASS\|FAIL\|SKIP\)/p' "$scratch/autopkgtest/summary" 2>/dev/null | sed 's/^/  /'
    echo "autopkgtest: $(($(date +%s) - started)) s"
    for package in $packages; do
        echo "$installed_before" | grep -qx "$package" || dpkg --purge "$package" >/dev/null 2>&1 || :
    done
fi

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
