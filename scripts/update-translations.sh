#!/usr/bin/env bash
# Brings the translation files lang/translations/horvane_<code>.ts up to date
# with the texts marked in the sources: new texts are added as unfinished,
# texts no longer in the sources are dropped, translations made are kept.
# Translate them in Qt Linguist (`linguist lang/translations/horvane_de.ts`)
# or any .ts editor; the build compiles them with lrelease.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
cd "$root"
# Every folder whose sources hold interface texts.
"$lupdate" -silent -no-obsolete -locations none -source-language en \
    lang zones about places clock_window app \
    -ts lang/translations/horvane_de.ts lang/translations/horvane_es.ts \
        lang/translations/horvane_fr.ts lang/translations/horvane_nl.ts
