#!/usr/bin/env bash
# Runs fuzz targets for a long while each, a few at a time, and keeps going past a finding:
# each crash is kept in OUT_DIR/<name>/artifacts and the target restarts for the time it has
# left. Then the grown corpus and the seeds are cut to a small covering set in
# OUT_DIR/<name>/seeds, ready to replace fuzz/seeds/<name>: the seeds written by hand (any
# not named by a hash) are kept, and only inputs that add coverage join them.
# Usage: scripts/fuzz-campaign.sh BUILD_DIR OUT_DIR NAME:MINUTES...   (MAX_PARALLEL=4)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1; out=$2; shift 2
max_parallel=${MAX_PARALLEL:-4}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {
  local name=$1 minutes=$2
  local target="$build/fuzz/fuzz_$name" dir="$out/$name"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  local deadline=$(( $(date +%s) + minutes * 60 )) round
  round=$(ls "$dir" | grep -c '^round' || true)
  while (( $(date +%s) < deadline )); do
    local left=$(( deadline - $(date +%s) ))
    round=$((round + 1))
    "$target" -max_total_time="$left" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/" "$dir/corpus" "$top/fuzz/seeds/$name" \
      >"$dir/round$round.log" 2>&1
    echo "$name round $round exit $? ($(grep -h number_of_executed_units "$dir/round$round.log" | awk '{print $2}') runs)" >>"$dir/summary.txt"
  done
  local cut="$dir/seeds" seeds="$top/fuzz/seeds/$name"
  rm -rf "$cut"; mkdir -p "$cut"
  find "$seeds" -maxdepth 1 -type f ! -regex '.*/[0-9a-f]\{40\}' -exec cp {} "$cut/" \;
  "$target" -set_cover_merge=1 "$cut" "$seeds" "$dir/corpus" >"$dir/merge.log" 2>&1
  echo "$name done: $(ls "$cut" | wc -l) files, $(du -s --apparent-size -k "$cut" | cut -f1) KB in $cut" >>"$dir/summary.txt"
}

for request in "$@"; do
  while (( $(jobs -rp | wc -l) >= max_parallel )); do wait -n; done
  run_target "${request%%:*}" "${request##*:}" &
done
wait
