#!/usr/bin/env bash
# Writes learning.mobi (old MOBI) and learning.azw3 (KF8) from learning.md, three chapters
# of Debian's Chinese reference manual (debian-reference-zh-cn) with a footnote, a link
# across chapters and the picture learning-logo.png. Run once; the results are committed.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pandoc learning.md -o "$work/learning.epub"
ebook-convert "$work/learning.epub" learning.mobi --mobi-file-type old >/dev/null
ebook-convert "$work/learning.epub" learning.azw3 >/dev/null
