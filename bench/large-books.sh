#!/usr/bin/env bash
# Large inputs through the reader's own code, each run under /usr/bin/time for its wall time
# and peak memory: a 100 MB text file, a packaged book of 2000 chapters with pictures, a book
# with 10,000 bookmarks, 5,000 highlights and 1,000 notes, a folder of 20,000 books on the
# Select Book screen and an archive of 10,000 members. The inputs are made in a temporary
# folder and removed afterwards.
# Usage: bench/large-books.sh   (builds build/bench in Release first)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/bench"
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/home/run" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"

echo "large-books: building $build (Release)"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIREL_BENCH=ON -DQUIREL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target large_books_driver quirel-tool >/dev/null
driver="$build/bench/large_books_driver"
tool="$build/bin/quirel-tool"

# Runs a command under /usr/bin/time; prints its own lines, then its wall time and peak RSS.
measure() {
  local label=$1; shift
  local report="$work/time.txt"
  /usr/bin/time -v -o "$report" "$@" | sed "s/^/  /"
  local wall rss
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$report")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$report")
  printf '%-44s %10s  %8d MB peak\n' "$label" "$wall" $(( rss / 1024 ))
}

echo "large-books: making the inputs in $work"
python3 - "$work" <<'EOF'
import os, struct, sys, zipfile, zlib
work = sys.argv[1]

words = ("the reader keeps every note for years and turns pages in three orientations "
         "while a long story goes on through the night").split()
line = []
with open(os.path.join(work, "big.txt"), "w") as out:
    written, n = 0, 0
    while written < 100 * 1024 * 1024:
        text = " ".join(words[(n + i) % len(words)] for i in range(12)) + f" {n}.\n"
        out.write(text)
        written += len(text)
        n += 1

def png(width, height, shade):
    rows = b"".join(b"\0" + bytes([shade, 255 - shade, 128]) * width for _ in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

pack = os.path.join(work, "packed")
os.makedirs(pack)
manifest = ["title: Two thousand chapters", "author: large-books.sh"]
for p in range(200):
    with open(os.path.join(pack, f"pic{p}.png"), "wb") as f:
        f.write(png(48, 32, p % 256))
for c in range(2000):
    following = f"{{chapter ch{c + 1}}}next{{/link}}" if c + 1 < 2000 else "the end"
    body = f"Chapter {c}\n{{picture pic{c % 200}}}\n" + ("A paragraph of the chapter. " * 60 + "\n") * 3 + following + "\n"
    with open(os.path.join(pack, f"ch{c}.txt"), "w") as f:
        f.write(body)
    manifest.append(f"chapter: ch{c}.txt")
manifest += [f"picture: pic{p}.png" for p in range(200)]
with open(os.path.join(pack, "book.manifest"), "w") as f:
    f.write("\n".join(manifest) + "\n")

with open(os.path.join(work, "annotated.txt"), "w") as out:
    for n in range(40000):
        out.write(" ".join(words[(n + i) % len(words)] for i in range(10)) + f" {n}.\n")

shelf = os.path.join(work, "shelf")
os.makedirs(shelf)
for b in range(20000):
    with open(os.path.join(shelf, f"book{b:05d}.txt"), "w") as f:
        f.write("A short book.\n")

with zipfile.ZipFile(os.path.join(work, "many.zip"), "w", zipfile.ZIP_DEFLATED) as z:
    for m in range(10000):
        z.writestr(f"books/part{m // 1000}/member{m:05d}.txt", f"Member {m} of the archive.\n" * 20)
EOF

echo
printf '%-44s %10s  %s\n' "run" "wall" "memory"
measure "100 MB text: quirel-tool info" "$tool" info "$work/big.txt"
measure "100 MB text: the window opens it and closes" "$driver" open "$work/big.txt"
measure "2000 chapters: quirel-tool pack" "$tool" pack "$work/packed/book.manifest" -o "$work/packed.qrk"
measure "2000 chapters: quirel-tool info --chapter 1999" "$tool" info --chapter 1999 "$work/packed.qrk"
measure "2000 chapters: the window opens it and closes" "$driver" open "$work/packed.qrk"
measure "annotations: write 10k/5k/1k and save" "$driver" annotate "$work/annotated.txt" 10000 5000 1000
measure "annotations: the window opens it and closes" "$driver" open "$work/annotated.txt"
measure "annotations: quirel-tool qrm" sh -c "'$tool' qrm '$work/annotated.qrm' | wc -c"
measure "20,000 books: the Select Book screen" "$driver" list "$work/shelf"
measure "10,000 members: listing and unpacking" "$driver" zip "$work/many.zip"
