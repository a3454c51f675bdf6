#!/usr/bin/env bash
# A picture of BOOK in the reader's window (build/run/bin/quirel, as scripts/run.sh builds it, or $READER), taken
# as scripts/foliate-shot.sh takes foliate's:
#   scripts/reader-shot.sh [window-shot options] BOOK OUT.png
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
reader=${READER:-$top/build/run/bin/quirel}
[[ -x "$reader" ]] || { echo "reader-shot: no $reader; build it first (see README.md)" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
exec "$top/scripts/window-shot.sh" "$@" "$reader"
