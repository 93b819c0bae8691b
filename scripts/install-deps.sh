#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.
set -eu

PACKAGES="
build-essential
cmake
qt6-base-dev
qt6-qpa-plugins
libfontconfig-dev
pkg-config
fonts-liberation2
fonts-comic-neue
fonts-dejavu-core
xvfb
xdotool
xauth
libbenchmark-dev
dpkg-dev
desktop-file-utils
appstream
clang
clang-format
libclang-rt-14-dev
qt6-svg-dev
qt6-tools-dev
qt6-l10n-tools
qt6-translations-l10n
libgraphviz-dev
graphviz
poppler-utils
lintian
debhelper
autopkgtest
locales
libc-l10n
x11-utils
openbox
dbus
at-spi2-core
python3-pyatspi
orca
speech-dispatcher
speech-dispatcher-audio-plugins
"

# qt6-base-dev brings its tools (moc, rcc) and the OpenGL headers itself;
# qt6-tools-dev and qt6-l10n-tools build the translations (lrelease) and
# check them (lupdate); qt6-translations-l10n holds the toolkit's Russian.
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

# The package test builds once under a locale whose messages are not
# English.
LOCALE=ru_RU.UTF-8

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

if ! locale -a | grep -qix "$(echo "$LOCALE" | sed 's/UTF-8$/utf8/')"; then
    echo "Generating the locale $LOCALE"
    $SUDO sed -i "s/^# *\($LOCALE UTF-8\)$/\1/" /etc/locale.gen
    grep -qx "$LOCALE UTF-8" /etc/locale.gen || echo "$LOCALE UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
fi
