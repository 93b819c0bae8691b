#!/bin/sh
# Brings the translations up to date with the sources: lupdate adds a new
# text as unfinished and drops a vanished one. Without locations, so that an
# edit elsewhere in a file does not touch the translations. With a folder,
# writes the translations there instead (the check uses a copy).
set -eu
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
folder=${1:-translations}
# KEEP_VANISHED=1 keeps what the sources lost, marked vanished, for the check.
obsolete=-no-obsolete
[ -n "${KEEP_VANISHED:-}" ] && obsolete=
sources="catalogue graph controls fragments labels solution widgets window answers Project1.cpp"
for language in en ru; do
    "$lupdate" -silent -locations none $obsolete \
        -extensions cpp,h -source-language ru -target-language "$language" \
        $sources -ts "$folder/gsa_$language.ts"
done
