#!/usr/bin/env bash
# The build's translation check over a small source tree of its own: it passes on complete
# files and fails, naming the text, on an entry left unfinished or empty, on a text added
# to the code and not yet translated, on a missing language file, and on a text of the
# tables written as a plain string.
# Usage: check-translations.sh SOURCE_DIR LUPDATE
set -euo pipefail
top=$1
lupdate=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check-translations: $*" >&2; exit 1; }

mkdir -p "$tmp/tree/src" "$tmp/ts"
cat >"$tmp/tree/src/Texts.h" <<'CODE'
inline constexpr Text kOpen = QUIREL_TEXT("Menu", "Open");
inline constexpr Text kExit = QUIREL_TEXT("Menu", "E&xit");
CODE

# Writes a translation file for `lang` whose entries are the given <translation> elements.
write_ts() {
  local lang=$1 open=$2 exit=$3
  cat >"$tmp/ts/quirel_$lang.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="$lang" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>Open</source>
        $open
    </message>
    <message>
        <source>E&amp;xit</source>
        $exit
    </message>
</context>
</TS>
TS
}

# Runs the check; its output lands in $tmp/out.
check() {
  cmake -DLUPDATE="$lupdate" -DSOURCE_DIR="$tmp/tree" -DTS_DIR="$tmp/ts" \
    "-DLANGUAGES=$1" -DWORK_DIR="$tmp/work" -P "$top/cmake/CheckTranslations.cmake" >"$tmp/out" 2>&1
}
expect_pass() { check "$1" || { cat "$tmp/out" >&2; fail "$2: the check failed"; }; }
expect_failure() {
  if check "$1"; then fail "$2: the check passed"; fi
  grep -qF -- "$3" "$tmp/out" || { cat "$tmp/out" >&2; fail "$2: the report does not name $3"; }
}

write_ts ja '<translation>開く</translation>' '<translation>終了(&amp;X)</translation>'
write_ts zh_CN '<translation>打开</translation>' '<translation>退出(&amp;X)</translation>'
expect_pass "ja;zh_CN" "complete files"

write_ts zh_CN '<translation type="unfinished">打开</translation>' '<translation>退出(&amp;X)</translation>'
expect_failure "ja;zh_CN" "an unfinished entry" 'quirel_zh_CN.ts: no translation for "Open"'

write_ts zh_CN '<translation>打开</translation>' '<translation></translation>'
expect_failure "ja;zh_CN" "an empty translation" 'quirel_zh_CN.ts: no translation for "E&xit"'

write_ts zh_CN '<translation>打开</translation>' '<translation>退出(&amp;X)</translation>'
echo 'inline constexpr Text kFind = QUIREL_TEXT("Menu", "Find; then next");' >>"$tmp/tree/src/Texts.h"
expect_failure "ja;zh_CN" "a text the files do not have yet" 'quirel_ja.ts: no translation for "Find; then next"'
grep -q 'no translation for "Find; then next"' "$tmp/ts/quirel_ja.ts" && fail "the check changed the committed file"

expect_failure "ja;zh_CN;zh_TW" "a missing language" 'quirel_zh_TW.ts is missing'

mkdir -p "$tmp/tree/src/resources"
echo 'inline constexpr std::string_view kVersion = "V1";  // not translated' >"$tmp/tree/src/resources/Plain.h"
sed -i 's/"Find; then next"/"Find"/' "$tmp/tree/src/Texts.h"
sed -i 's|</context>|<message><source>Find</source><translation>検索</translation></message></context>|' "$tmp/ts/quirel_ja.ts"
sed -i 's|</context>|<message><source>Find</source><translation>查找</translation></message></context>|' "$tmp/ts/quirel_zh_CN.ts"
expect_pass "ja;zh_CN" "a constant that says it is no text"
printf 'inline constexpr std::string_view kLong =\n    "Written on the next line";\n' >>"$tmp/tree/src/resources/Plain.h"
expect_failure "ja;zh_CN" "a plain text on the line after its name" 'Plain.h: inline constexpr std::string_view kLong ='
sed -i '$d' "$tmp/tree/src/resources/Plain.h"; sed -i '$d' "$tmp/tree/src/resources/Plain.h"
echo 'inline constexpr std::string_view kSaved = "Saved; done.";' >>"$tmp/tree/src/resources/Plain.h"
expect_failure "ja;zh_CN" "a table text written as a plain string" \
  'not marked for translation (QUIREL_TEXT): src/resources/Plain.h: inline constexpr std::string_view kSaved = "Saved; done.";'
echo "check-translations: all cases behave"
