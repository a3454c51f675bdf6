#!/usr/bin/env bash
# Runs atspi_check.py against the reader: a session bus of its own (dbus-run-session, which
# starts the AT-SPI bus on demand), an X server of its own (Xvfb), and a home of its own.
# Usage: run-atspi-test.sh BIN_DIR SOURCE_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
bin=$1
source=$2

skip() { echo "SKIP: $1"; exit 77; }
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian: dbus)"
command -v Xvfb >/dev/null || skip "Xvfb is missing (Debian: xvfb)"
command -v xdotool >/dev/null || skip "xdotool is missing (Debian: xdotool)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the AT-SPI bus is missing (Debian: at-spi2-core)"
# Debian's own Python, which the python3-pyatspi package installs into.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (Debian: python3-pyatspi)"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of this run's own.
display=
for ((n = 400 + $$ % 400; n < 1400; n += 7)); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  # Ready once it answers; a server that lost the race for the number has ended by then.
  for _ in $(seq 50); do
    DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
[[ -n "$display" ]] || { echo "no X server could be started"; exit 1; }

mkdir -p "$work/home" "$work/config" "$work/data" "$work/runtime" "$work/books"
chmod 700 "$work/runtime"
# An English book of many pages, its sentences ending their lines, so that no line end is joined.
for i in $(seq 1 300); do
  echo "Sentence $i of the fixture book tells the reader a little more about the sea and the sky."
done > "$work/books/fixture.txt"
cp "$source/src/resources/samples/quirel-guide.qrk" "$work/books/guide.qrk"
# An EPUB of two chapters with a table of contents, for the Contents window.
"$python" - "$work/books/contents.epub" <<'PY'
import sys, zipfile
chapter = ('<?xml version="1.0" encoding="utf-8"?><html xmlns="http://www.w3.org/1999/xhtml">'
           '<head><title>{0}</title></head><body><h1>{0}</h1><p>Text of {0}.</p></body></html>')
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip")
    z.writestr("META-INF/container.xml", '<?xml version="1.0"?><container version="1.0" '
               'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile '
               'full-path="book.opf" media-type="application/oebps-package+xml"/></rootfiles></container>')
    z.writestr("book.opf", '<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" '
               'version="3.0" unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
               '<dc:identifier id="id">contents-fixture</dc:identifier><dc:title>Contents</dc:title>'
               '<dc:language>en</dc:language></metadata><manifest>'
               '<item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>'
               '<item id="a" href="a.xhtml" media-type="application/xhtml+xml"/>'
               '<item id="b" href="b.xhtml" media-type="application/xhtml+xml"/></manifest>'
               '<spine><itemref idref="a"/><itemref idref="b"/></spine></package>')
    z.writestr("nav.xhtml", '<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml" '
               'xmlns:epub="http://www.idpf.org/2007/ops"><head><title>Contents</title></head><body>'
               '<nav epub:type="toc"><ol><li><a href="a.xhtml">One</a></li><li><a href="b.xhtml">Two</a>'
               '</li></ol></nav></body></html>')
    z.writestr("a.xhtml", chapter.format("Chapter One"))
    z.writestr("b.xhtml", chapter.format("Chapter Two"))
PY

export DISPLAY=$display HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_RUNTIME_DIR=$work/runtime LANGUAGE=en LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec dbus-run-session -- "$python" "$source/tests/a11y/atspi_check.py" \
  "$bin/quirel" "$bin/quirel-tool" "$work/books/fixture.txt" "$work/books/guide.qrk" \
  "$work/books/contents.epub"
