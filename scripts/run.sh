#!/usr/bin/env bash
# Installs what is missing, builds Quirel and starts it on BOOK, or on the bundled welcome
# book (packed from src/resources/samples/guide at build time) when none is named.
# Usage: scripts/run.sh [BOOK]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/run"

"$top/scripts/install-deps.sh"
echo "run: configuring $build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIREL_TESTS=OFF >/dev/null
echo "run: building"
cmake --build "$build" -j"$(nproc)" --target quirel quirel-tool quirel_guide
book="${1:-$build/samples/quirel-guide.qrk}"
echo "run: starting $build/bin/quirel $book"
exec "$build/bin/quirel" "$book"
