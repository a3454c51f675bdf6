#!/usr/bin/env bash
# Gathers the interface's texts from src/ into the translation files
# src/resources/translations/quirel_LANG.ts: new texts come in unfinished, texts no longer
# in the code go. Translate the unfinished entries (linguist, or any editor) and build; the
# build fails while one is left.
# Usage: scripts/update-translations.sh            (every quirel_*.ts there)
#        LANGUAGES=ko scripts/update-translations.sh  (starts or updates quirel_ko.ts)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
folder="$top/src/resources/translations"
ts=()
if [[ -n "${LANGUAGES:-}" ]]; then
  for lang in $LANGUAGES; do ts+=("$folder/quirel_$lang.ts"); done
else
  ts=("$folder"/quirel_*.ts)
fi
cmake -DLUPDATE="$lupdate" -DSOURCE_DIR="$top" "-DTS_FILES=${ts[*]}" \
  -P "$top/cmake/UpdateTranslations.cmake"
for file in "${ts[@]}"; do
  left=$(grep -c 'type="unfinished"' "$file" || true)
  echo "update-translations: $(basename "$file"): $left to translate"
done
