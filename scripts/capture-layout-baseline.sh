#!/bin/sh
# Prints what quirel-tool makes of a set of books (the text as loaded, the page starts and
# the drawing operations of a few pages, in each orientation) into one folder, so that two
# builds can be compared with `diff -r`.
#   scripts/capture-layout-baseline.sh TOOL OUTDIR BOOK...
# A book may be given as PATH@ENCODE to open it with that Encode.
set -u
tool=$1; out=$2; shift 2
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
for arg in "$@"; do
    book=${arg%@*}; encode=1
    [ "$arg" != "$book" ] && encode=${arg##*@}
    name=$(basename "$book").e$encode
    "$tool" text --encode "$encode" "$book" > "$out/$name.text" 2>&1; echo "rc=$?" >> "$out/$name.text"
    for display in 0 1 2; do
        for metrics in fixed real; do
            m=""; [ $metrics = fixed ] && m="--metrics 8:16:16"
            base="$out/$name.d$display.$metrics"
            "$tool" pages --encode "$encode" --display $display $m "$book" > "$base.pages" 2>&1
            echo "rc=$?" >> "$base.pages"
            count=$(sed -n 's/^{"pages": \([0-9]*\).*/\1/p' "$base.pages")
            [ -n "$count" ] || continue
            for page in 0 1 $((count / 2)) $((count - 1)); do
                [ "$page" -ge 0 ] && [ "$page" -lt "$count" ] || continue
                "$tool" render --list --page $page --encode "$encode" --display $display $m \
                    "$book" > "$base.p$page.list" 2>&1
                echo "rc=$?" >> "$base.p$page.list"
            done
        done
    done
done
