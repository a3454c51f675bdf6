#!/usr/bin/env bash
# Makes the large EPUBs whole-book work is timed on, from Debian material installed here:
#   scripts/make-large-epubs.sh OUTDIR
# OUTDIR/reference.epub: every debian-reference chapter in English, German, French and Japanese,
# cut by pandoc into a chapter at each heading of the first two levels (about 350, 8 MB inflated), with
# pandoc's navigation document. The books of thousands of chapters the benchmarks write
# themselves (bench/support/ManyChapters.h).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need pandoc:pandoc perl:perl
out=${1:?usage: make-large-epubs.sh OUTDIR}
ref=/usr/share/debian-reference
src=$out/src
mkdir -p "$src"

# The chapters of one language as markdown, the navigation bars dropped; pandoc's divs
# would keep the headings from cutting the book into chapters.
language_markdown() {
  local lang=$1 file
  for file in "$ref"/ch[0-9][0-9]."$lang".html; do
    perl -0pe 's{<div class="nav(?:header|footer)">.*?</div>}{}gs' "$file" |
      pandoc -f html-native_divs-native_spans -t markdown-bracketed_spans-header_attributes-raw_html 2>/dev/null
  done >"$src/$lang.md"
}

for lang in en de fr ja; do language_markdown "$lang"; done
pandoc -f markdown -t epub3 --epub-chapter-level=2 --metadata title="Debian Reference, four languages" \
  -o "$out/reference.epub" "$src/en.md" "$src/de.md" "$src/fr.md" "$src/ja.md" 2>/dev/null
echo "$out/reference.epub"
