#!/usr/bin/env bash
# How well the reader detects a book's encoding, on real text: Debian's Chinese and
# Japanese manual pages (manpages-zh, manpages-ja), the markup stripped, converted with
# iconv into Big5, GB 18030, Shift-JIS and EUC-JP, and cut into samples of several sizes
# that each start and end between characters and hold at least one character outside
# ASCII. Every sample is opened by `quirel-tool
# detect` as the reader opens a book without a saved state; the table gives, for each
# encoding and size, the share detected right, detected wrong, and left to the Encode in
# force ("kept").
# Usage: bench/detect-accuracy.sh [WORK_DIR]   (default build/detect-accuracy; the packages
# are fetched there with apt-get download when missing). SAMPLES (default 200) per cell.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$top/build/detect-accuracy}
build="$top/build/bench"
samples=${SAMPLES:-200}
sizes=(32 64 128 256 512 1024 4096 16384)

echo "detect-accuracy: building quirel-tool (Release) in $build" >&2
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIREL_BENCH=ON -DQUIREL_TESTS=OFF >/dev/null
cmake --build "$build" -j6 --target quirel-tool >/dev/null
tool="$build/bin/quirel-tool"

mkdir -p "$work/debs"
for package in manpages-zh manpages-ja; do
  if ! ls "$work/debs/${package}"_*.deb >/dev/null 2>&1; then
    (cd "$work/debs" && apt-get download "$package" >/dev/null 2>&1)
  fi
  dpkg-deb -x "$work/debs/${package}"_*.deb "$work/pages"
done

# One UTF-8 text per language: each page's lines without roff requests, comments and
# escapes; empty lines dropped.
strip_roff() {
  find "$1" -name '*.gz' | sort | while read -r page; do
    zcat "$page" 2>/dev/null || true
  done | sed -e '/^[.'"'"']/d' -e 's/\\f[BIRP]//g' -e 's/\\(..//g' -e 's/\\[-e&|^ ]//g' \
             -e 's/\\"//g' | grep -v '^[[:space:]]*$' || true
}
man="$work/pages/usr/share/man"
strip_roff "$man/zh_TW" >"$work/zh_TW.txt"
strip_roff "$man/zh_CN" >"$work/zh_CN.txt"
strip_roff "$man/ja" >"$work/ja.txt"

# name, iconv charset, source, the Encode value a right detection gives
cases=("Big5 BIG5 zh_TW 0" "GB18030 GB18030 zh_CN 1" "Shift-JIS SHIFT_JIS ja 3" "EUC-JP EUC-JP ja 4")

rm -rf "$work/samples"
for c in "${cases[@]}"; do
  read -r name charset source encode <<<"$c"
  # -c drops the few characters an encoding lacks; the rest is the pages' own text.
  iconv -c -f UTF-8 -t "$charset" "$work/$source.txt" >"$work/$name.bytes" 2>/dev/null || true
  python3 - "$work/$name.bytes" "$charset" "$work/samples/$name" "$samples" "${sizes[@]}" <<'PY'
import os, random, sys
path, charset, out, count = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
sizes = [int(s) for s in sys.argv[5:]]
codec = {"BIG5": "big5", "GB18030": "gb18030", "SHIFT_JIS": "shift_jis", "EUC-JP": "euc_jp"}[charset]
data = open(path, "rb").read()
starts = [0] + [i + 1 for i, b in enumerate(data) if b == 0x0A][:-1]
rng = random.Random(16)
for size in sizes:
    folder = os.path.join(out, str(size))
    os.makedirs(folder, exist_ok=True)
    n = 0
    while n < count:
        start = rng.choice(starts)
        end = min(len(data), start + size)
        # A sample ends between characters: shorten it until it decodes.
        while end > start:
            try:
                data[start:end].decode(codec)
                break
            except UnicodeDecodeError:
                end -= 1
        sample = data[start:end]
        # Text in ASCII alone reads the same in every encoding: nothing to detect.
        if max(sample, default=0) < 0x80:
            continue
        with open(os.path.join(folder, "%03d.txt" % n), "wb") as f:
            f.write(sample)
        n += 1
PY
done

printf '%-10s %7s %9s %9s %9s\n' encoding bytes right wrong kept
for c in "${cases[@]}"; do
  read -r name charset source encode <<<"$c"
  for size in "${sizes[@]}"; do
    find "$work/samples/$name/$size" -name '*.txt' -print0 | sort -z | xargs -0 "$tool" detect |
      awk -F'\t' -v want="$encode" -v name="$name" -v size="$size" '
        { n++; if ($3 == "detected") { if ($2 == want) right++; else wrong++ } else kept++ }
        END { printf "%-10s %7d %8.1f%% %8.1f%% %8.1f%%\n", name, size,
                     100 * right / n, 100 * wrong / n, 100 * kept / n }'
  done
done
