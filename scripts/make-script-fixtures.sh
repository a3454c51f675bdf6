#!/usr/bin/env bash
# Writes the small real texts of tests/data/scripts/ (one or two paragraphs each, in the
# alphabets the layout must set) from the Debian packages that hold them; their README says
# which. Run it again to see whether a newer package changed a passage:
#   scripts/make-script-fixtures.sh [OUTDIR]      (default tests/data/scripts)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need pandoc:pandoc python3:python3
out=${1:-$top/tests/data/scripts}
mkdir -p "$out"
passage() { "$top/scripts/debian-passages.py" "$@"; }
ref=/usr/share/debian-reference
info=/usr/share/info
templates=/var/lib/dpkg/info

passage html "$ref/ch01.fr.html" "Pour arrêter l’activité" "Comme tout autre système" >"$out/fr.txt"
passage html "$ref/ch01.de.html" "Ich denke, ein Computersystem" "Gemäß der Unix-Tradition" >"$out/de.txt"
{
  passage info "$info/coreutils.info.gz" "On the other hand, an experienced carpenter" \
    "Instead, they felt that programs"
  echo
  passage info "$info/gettext.info.gz" "Nowadays, when users log into a computer"
} >"$out/en.txt"
passage debconf "$templates/locales.templates" el locales/locales_to_be_generated >"$out/el.txt"
passage debconf "$templates/locales.templates" ru locales/locales_to_be_generated >"$out/ru.txt"
# Arabic and Hebrew each end with the same message, a Latin name and two numbers in a sentence.
channels="Transformed PNG has unsupported number of channels, must be 3 or 4."
right_to_left() {
  local lang=$1 templates=$2 template=$3
  passage debconf "$templates" "$lang" "$template"
  echo
  passage mo "/usr/share/locale/$lang/LC_MESSAGES/gdk-pixbuf.mo" "$channels"
}
right_to_left ar "$templates/locales.templates" locales/locales_to_be_generated >"$out/ar.txt"
right_to_left he "$templates/debconf.templates" debconf/frontend >"$out/he.txt"
wc -c "$out"/*.txt
