#!/usr/bin/env bash
# Records where every page begins for a set of real books, in the three orientations and
# under the settings that change line ends, so that two builds can be compared:
#   scripts/layout-baseline.sh TOOL OUTDIR      (TOOL: a quirel-tool binary)
#   diff -r OUTDIR-of-one-build OUTDIR-of-another
# The books are the bundled samples, Debian's Chinese and Japanese manual chapters as plain
# text (UTF-8, and in GB, Big5, Shift-JIS and EUC-JP), and the GPL as hard-wrapped English; they are made once in $BOOKS (default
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
  # The Chinese and Japanese chapters in the legacy encodings, read with their Encode
  # (characters an encoding lacks are left out).
  iconv -c -f UTF-8 -t GB18030 "$books/ch01.zh-cn.txt" >"$books/ch01.zh-cn.gb.txt"
  iconv -c -f UTF-8 -t BIG5 "$books/ch01.zh-tw.txt" >"$books/ch01.zh-tw.big5.txt"
  iconv -c -f UTF-8 -t SHIFT_JIS "$books/ch01.ja.txt" >"$books/ch01.ja.sjis.txt"
  iconv -c -f UTF-8 -t EUC-JP "$books/ch01.ja.txt" >"$books/ch01.ja.eucjp.txt"
}
[[ -f "$books/ch01.ja.eucjp.txt" ]] || make_books

# The Encode a book is read with: its legacy encoding, or detected.
encode_of() {
  case "$1" in
    *.big5.txt) echo "--encode 0" ;;
    *.gb.txt) echo "--encode 1" ;;
    *.sjis.txt) echo "--encode 3" ;;
    *.eucjp.txt) echo "--encode 4" ;;
  esac
}

for book in "$books"/*.txt "$books"/*.qrk; do
  name=$(basename "$book")
  encode=$(encode_of "$name")
  for display in 0 1 2; do
    for smart in 0 1; do
      for nolf in 0 1; do
        for size in 240x294 640x480; do
          w=${size%x*} h=${size#*x}
          "$tool" pages --metrics 7:14:16 --width "$w" --height "$h" --display "$display" \
            --smart-cr "$smart" --no-line-feed "$nolf" $encode ${EXTRA:-} "$book" \
            >"$out/$name.d$display.s$smart.n$nolf.$size.json"
        done
      done
    done
    "$tool" pages --width 480 --height 640 --display "$display" $encode ${EXTRA:-} "$book" >"$out/$name.d$display.fonts.json"
  done
done
echo "layout-baseline: $(ls "$out" | wc -l) listings in $out"
