#!/usr/bin/env bash
# Installs a build into a temporary folder, as a package build (DESTDIR) and into a live
# prefix, and checks what the desktop needs: the programs run, the desktop entry is valid and
# names the types the reader opens, the MIME package compiles, the icons have their sizes.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >/dev/null
root="$tmp/stage/usr"
[[ -z "$(find "$tmp/stage" -mindepth 1 -maxdepth 1 ! -name usr)" ]] || fail "files outside the prefix"

for program in quirel quirel-tool; do
  [[ -x "$root/bin/$program" ]] || fail "bin/$program is not installed"
done
ASAN_OPTIONS=detect_leaks=0 "$root/bin/quirel" --version | grep -q '^Quirel' || fail "quirel --version"
ASAN_OPTIONS=detect_leaks=0 "$root/bin/quirel-tool" help >/dev/null || fail "quirel-tool help"
# The commands that lay out with the fonts or paint are handed over to the tool with Qt.
[[ -x "$root/libexec/quirel/quirel-tool-qt" ]] || fail "libexec/quirel/quirel-tool-qt is not installed"

desktop="$root/share/applications/quirel.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quirel %f' "$desktop" || fail "the entry does not pass the book as one path"
grep -qx 'Icon=quirel' "$desktop" || fail "the entry names no icon"
types=$(sed -n 's/^MimeType=//p' "$desktop")
for type in application/x-quirel-book text/plain text/html application/epub+zip \
            application/x-mobipocket-ebook application/vnd.amazon.mobi8-ebook \
            application/x-fictionbook+xml application/x-zip-compressed-fb2 \
            application/vnd.palm application/x-aportisdoc application/zip; do
  [[ ";$types" == *";$type;"* ]] || fail "the entry does not open $type"
done

package="$root/share/mime/packages/quirel.xml"
xmllint --noout "$package" || fail "xmllint"
mkdir -p "$tmp/mime/packages"
cp "$package" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" >/dev/null 2>&1 || fail "update-mime-database"
for glob in 'application/x-quirel-book:\*.qrk' 'application/x-quirel-annotations:\*.qrm' \
            'application/x-aportisdoc:\*.prc'; do
  grep -q ":$glob\$" "$tmp/mime/globs2" || fail "the MIME package gives no ${glob//\\/}"
done

icons="$root/share/icons/hicolor"
[[ -f "$icons/scalable/apps/quirel.svg" ]] || fail "no SVG icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/quirel.png"
  [[ -f "$png" ]] || fail "no $size px icon"
  # Width and height are the big-endian words at bytes 16 and 20 of the PNG header.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [[ "$width $height" == "$size $size" ]] || fail "the $size px icon is $width x $height"
done

# Into a live prefix the install refreshes the caches itself.
cmake --install "$build" --prefix "$tmp/live" >/dev/null
[[ -f "$tmp/live/share/mime/mime.cache" ]] || fail "the MIME cache was not refreshed"
grep -q 'application/x-quirel-book=quirel.desktop' "$tmp/live/share/applications/mimeinfo.cache" ||
  fail "the desktop's type cache was not refreshed"
echo "check-install: ok"
