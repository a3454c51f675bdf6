#!/usr/bin/env bash
# Runs fuzz targets for a long while each, a few at a time, and keeps going past a finding:
# each crash is kept in the target's artifacts folder and the target restarts for the time
# it has left. Then the grown corpus is minimised into fuzz/seeds/<name>.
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
  local deadline=$(( $(date +%s) + minutes * 60 )) round=0
  while (( $(date +%s) < deadline )); do
    local left=$(( deadline - $(date +%s) ))
    round=$((round + 1))
    "$target" -max_total_time="$left" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/" "$dir/corpus" "$top/fuzz/seeds/$name" \
      >"$dir/round$round.log" 2>&1
    echo "$name round $round exit $? ($(grep -h number_of_executed_units "$dir/round$round.log" | awk '{print $2}') runs)" >>"$dir/summary.txt"
  done
  local merged="$dir/merged"
  rm -rf "$merged"; mkdir -p "$merged"
  "$target" -merge=1 "$merged" "$dir/corpus" "$top/fuzz/seeds/$name" >"$dir/merge.log" 2>&1
  echo "$name done: $(ls "$merged" | wc -l) files, $(du -sk "$merged" | cut -f1) KB after merge" >>"$dir/summary.txt"
}

for spec in "$@"; do
  while (( $(jobs -rp | wc -l) >= max_parallel )); do wait -n; done
  run_target "${spec%%:*}" "${spec##*:}" &
done
wait
