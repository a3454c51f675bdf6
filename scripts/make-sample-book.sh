#!/usr/bin/env bash
# Rebuilds the bundled welcome book, src/resources/samples/quirel-guide.qrk, from its sources
# in src/resources/samples/guide/ with quirel-tool pack (SVG pictures need the Qt build).
# Usage: scripts/make-sample-book.sh   (BUILD=folder picks an existing build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$top/build/run}"
if [[ ! -x "$build/bin/quirel-tool" || -z "${BUILD:-}" ]]; then
  echo "sample: building quirel-tool in $build"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIREL_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target quirel-tool
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bin/quirel-tool" pack "$top/src/resources/samples/guide/book.manifest" \
  -o "$top/src/resources/samples/quirel-guide.qrk"
echo "sample: wrote src/resources/samples/quirel-guide.qrk"
