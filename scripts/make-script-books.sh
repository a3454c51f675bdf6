#!/usr/bin/env bash
# Makes books to try the reader's typesetting on, from Debian material installed here:
#   scripts/make-script-books.sh OUTDIR
# EPUBs (pandoc) of the first debian-reference chapter in French, German and English (“ ”
# and dashes) and in Japanese written vertically, and of the Arabic and Hebrew texts of the
# debconf templates (right to left, Latin names inside); each also as plain UTF-8 text.
# The HTML each book is made from is kept in OUTDIR/src.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need pandoc:pandoc perl:perl python3:python3
out=${1:?usage: make-script-books.sh OUTDIR}
src=$out/src
ref=/usr/share/debian-reference
mkdir -p "$src"

# A debian-reference chapter without the navigation bars above and below it.
reference_chapter() {
  local lang=$1
  perl -0pe 's{<div class="nav(?:header|footer)">.*?</div>}{}gs' "$ref/ch01.$lang.html" >"$src/$lang.html"
}

# Every translated debconf template installed here that needs no filled-in values. The text
# sits in a block that says its direction: pandoc's EPUB pages say only their language.
template_book() {
  local lang=$1 title=$2 templates
  templates=$(grep -l "^Description-$lang\.UTF-8:" /var/lib/dpkg/info/*.templates || true)
  [[ -n "$templates" ]] || { echo "make-script-books: no $lang debconf templates" >&2; exit 1; }
  {
    printf '<!DOCTYPE html>\n<html lang="%s" dir="rtl">\n<head><meta charset="utf-8"><title>%s</title></head>\n<body>\n<div lang="%s" dir="rtl">\n' "$lang" "$title" "$lang"
    while IFS= read -r file; do
      "$top/scripts/debian-passages.py" --html debconf "$file" "$lang"
    done <<<"$templates"
    printf '</div>\n</body>\n</html>\n'
  } >"$src/$lang.html"
}

# NAME LANG [pandoc options]: OUTDIR/NAME.epub and OUTDIR/NAME.txt from OUTDIR/src/LANG.html.
book() {
  local name=$1 lang=$2
  shift 2
  pandoc --quiet -f html "$src/$lang.html" -o "$out/$name.epub" --resource-path="$ref" \
    --metadata lang="$lang" "$@"
  pandoc --quiet -f html -t plain --wrap=none "$src/$lang.html" -o "$out/$name.txt"
}

for lang in fr de en ja; do reference_chapter "$lang"; done
template_book ar "Debian debconf (ar)"
template_book he "Debian debconf (he)"
printf 'html { writing-mode: vertical-rl; -epub-writing-mode: vertical-rl; }\n' >"$src/vertical.css"
right_to_left=(--metadata dir=rtl --metadata page-progression-direction=rtl)

book fr-reference fr
book de-reference de
book en-reference en
book ar-templates ar "${right_to_left[@]}"
book he-templates he "${right_to_left[@]}"
book ja-vertical ja --css "$src/vertical.css" --metadata page-progression-direction=rtl

for f in "$out"/*.epub "$out"/*.txt; do
  printf '%8d  %s\n' "$(stat -c %s "$f")" "$f"
done
