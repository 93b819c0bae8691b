#!/bin/sh
# Checks that the translations are complete for today's sources: lupdate,
# run on a copy, finds no text without its translation and none that the
# sources no longer have. LUPDATE names the tool.
set -eu
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp translations/gsa_en.ts translations/gsa_ru.ts "$copy/"
KEEP_VANISHED=1 sh scripts/update-translations.sh "$copy"
if grep -n -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy"/*.ts; then
    echo "check-translations: texts above lack a translation or are gone from the sources;" \
        "run scripts/update-translations.sh and translate them" >&2
    exit 1
fi
