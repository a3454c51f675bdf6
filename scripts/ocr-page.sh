#!/usr/bin/env bash
# Reads a page of a book back with OCR, as the reader paints it and as Pango sets the same
# text, and says how many of the page's words each picture gives whole and how many cut:
#   scripts/ocr-page.sh [--page K] [--chapter C] [--width W] [--height H] [--lang L]
#                       [--scale N] [--keep DIR] BOOK
# K (from 0) is a page of chapter C of a chapter book (an EPUB's title page is chapter 0);
# W x H is the reader's client area (default 600 x 800, portrait); L is tesseract's language
# (eng, fra, deu, ara, heb, jpn; default eng); both pictures are enlarged N times (default 2)
# before OCR. The reader is painted by quirel-tool ($TOOL, default build/run/bin/quirel-tool)
# with its default font, the one Pango is given too. --keep DIR keeps the pictures, the
# page's text and what OCR read in DIR.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need pango-view:pango1.0-tools tesseract:tesseract-ocr convert:imagemagick fc-match:fontconfig \
  python3:python3

usage() { sed -n '4,5p' "$0" | sed 's/^# *//' >&2; exit 2; }

page=0 chapter=0 width=600 height=800 lang=eng scale=2 keep=''
while [[ $# -gt 1 ]]; do
  case $1 in
    --page) page=$2 ;;
    --chapter) chapter=$2 ;;
    --width) width=$2 ;;
    --height) height=$2 ;;
    --lang) lang=$2 ;;
    --scale) scale=$2 ;;
    --keep) keep=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ $# -eq 1 ]] || usage
book=$1
for number in "$page" "$chapter" "$width" "$height" "$scale"; do
  [[ $number =~ ^[0-9]+$ ]] || usage
done
[[ -f "$book" ]] || { echo "ocr-page: no book $book" >&2; exit 1; }
book=$(realpath -- "$book")  # a name that starts with "-" is no option to the tool
tool=${TOOL:-$top/build/run/bin/quirel-tool}
[[ -x "$tool" ]] || { echo "ocr-page: no $tool; build it first (see README.md)" >&2; exit 1; }

# The reader's default font: FontName "Tahoma" (settings/ReaderSettings.h) at FontSize 1,
# a character height of 14 pixels (layout/BuildFonts.cpp), found through fontconfig.
font_name=Tahoma font_pixels=14
# Portrait text starts 10 pixels in from the left and ends 2 short of the right
# (layout/ComputeGeometry.cpp).
line_width=$((width - 12))

declare -A pango_language=([eng]=en [fra]=fr [deu]=de [ara]=ar [heb]=he [jpn]=ja)
[[ -n "${pango_language[$lang]:-}" ]] || { echo "ocr-page: no language $lang" >&2; exit 1; }

work=${keep:-$(mktemp -d)}
mkdir -p "$work"
[[ -n "$keep" ]] || trap 'rm -rf -- "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

layout=(--chapter "$chapter" --width "$width" --height "$height")
"$tool" text --chapter "$chapter" --utf16 "$book" >"$work/units"
"$tool" text --chapter "$chapter" "$book" >"$work/plain.txt"
"$tool" pages "${layout[@]}" "$book" >"$work/pages.json"
python3 "$top/scripts/page-text.py" "$work/units" "$work/plain.txt" "$work/pages.json" "$page" >"$work/page.txt"
"$tool" render --page "$page" -o "$work/reader.png" "${layout[@]}" "$book"
pango-view -q --pixels --font="$font_name ${font_pixels}px" --width="$line_width" --margin=10 \
  --language="${pango_language[$lang]}" -o "$work/pango.png" "$work/page.txt"

for rendering in reader pango; do
  convert "$work/$rendering.png" -background white -alpha remove -colorspace Gray \
    -resize "$((scale * 100))%" "$work/$rendering-ocr.png"
  tesseract "$work/$rendering-ocr.png" stdout -l "$lang" 2>/dev/null >"$work/$rendering.txt"
done

echo "page $page of chapter $chapter of $book, ${width}x$height, $font_name ${font_pixels}px" \
  "($(fc-match -f '%{family[0]}' "$font_name")), OCR $lang"
python3 "$top/scripts/ocr-words.py" "$work/page.txt" reader="$work/reader.txt" pango="$work/pango.txt"
