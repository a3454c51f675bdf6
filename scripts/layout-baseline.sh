#!/usr/bin/env bash
# Records where every page begins for a set of real books, in the three orientations and
# under the settings that change line ends, so that two builds can be compared:
#   scripts/layout-baseline.sh TOOL OUTDIR      (TOOL: a quirel-tool binary)
#   diff -r OUTDIR-of-one-build OUTDIR-of-another
# The books are the bundled samples, Debian's Chinese and Japanese manual chapters as plain
# text, and the GPL as hard-wrapped English; they are made once in $BOOKS (default
# /tmp/quirel-layout-books). Fixed metrics make the run independent of the fonts installed;
# one run per book with the real fonts checks the measured widths too. EXTRA (for example
# "--line-breaking 0") is passed to every run.
set -euo pipefail
tool=${1:?usage: layout-baseline.sh TOOL OUTDIR}
out=${2:?usage: layout-baseline.sh TOOL OUTDIR}
top=$(cd "$(dirname "$0")/.." && pwd)
books=${BOOKS:-/tmp/quirel-layout-books}
mkdir -p "$books" "$out"

make_books() {
  cp "$top/src/resources/samples/quirel-guide.qrk" "$top/src/resources/samples/quirel-sample.txt" "$books/"
  for f in chinese japanese welcome; do cp "$top/src/resources/samples/guide/$f.txt" "$books/guide-$f.txt"; done
  for l in zh-cn zh-tw ja; do
    pandoc -f html -t plain --wrap=preserve "/usr/share/debian-reference/ch01.$l.html" -o "$books/ch01.$l.txt"
  done
  cp /usr/share/common-licenses/GPL-3 "$books/gpl3.txt"
  # The same texts with CR LF line ends.
  for f in ch01.zh-cn gpl3; do sed 's/$/\r/' "$books/$f.txt" >"$books/$f.crlf.txt"; done
}
[[ -f "$books/gpl3.crlf.txt" ]] || make_books

for book in "$books"/*.txt "$books"/*.qrk; do
  name=$(basename "$book")
  for display in 0 1 2; do
    for smart in 0 1; do
      for nolf in 0 1; do
        for size in 240x294 640x480; do
          w=${size%x*} h=${size#*x}
          "$tool" pages --metrics 7:14:16 --width "$w" --height "$h" --display "$display" \
            --smart-cr "$smart" --no-line-feed "$nolf" ${EXTRA:-} "$book" \
            >"$out/$name.d$display.s$smart.n$nolf.$size.json"
        done
      done
    done
    "$tool" pages --width 480 --height 640 --display "$display" ${EXTRA:-} "$book" >"$out/$name.d$display.fonts.json"
  done
done
echo "layout-baseline: $(ls "$out" | wc -l) listings in $out"
