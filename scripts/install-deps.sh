#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.
set -eu

PACKAGES="
build-essential
cmake
qt6-base-dev
qt6-base-dev-tools
qt6-qpa-plugins
libgl-dev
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
libgraphviz-dev
graphviz
poppler-utils
lintian
debhelper
x11-utils
openbox
dbus
at-spi2-core
python3-pyatspi
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
