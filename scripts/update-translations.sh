#!/usr/bin/env bash
# Brings res/translations/*.ts up to date with the texts marked for translation in the code
# (tr(), QT_TRANSLATE_NOOP, QCoreApplication::translate). New texts arrive unfinished, and the
# build fails until each has its translation (Qt Linguist, or edit the .ts by hand).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
shopt -s nullglob
for ts in res/translations/quillfen_*.ts; do
  "$lupdate" -silent -locations none -no-obsolete -source-language zh_CN \
    -target-language "$(basename "$ts" .ts | sed 's/^quillfen_//')" \
    app platform ui game -ts "$ts"
done
