#!/usr/bin/env bash
# A picture of BOOK as Debian's foliate shows it, for comparing pages with the reader's:
#   scripts/foliate-shot.sh [window-shot options] BOOK OUT.png
# (scripts/window-shot.sh gives the options: keys to press, window size, settle time).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need foliate:foliate
# WebKit draws without its compositor on a display that has no GPU behind it.
export WEBKIT_DISABLE_COMPOSITING_MODE=1
exec "$top/scripts/window-shot.sh" "$@" foliate
