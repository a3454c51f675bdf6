#!/usr/bin/env bash
# Opens a book in a desktop program on an X display and takes a picture of its window:
#   scripts/window-shot.sh [--keys "KEY..."] [--size WxH] [--settle S] [--display :N]
#                          BOOK OUT.png PROGRAM [ARG...]
# PROGRAM runs as `PROGRAM ARG... COPY`, where COPY is a copy of BOOK in a fresh folder that
# is also its home, so that no saved place, setting or side file of an earlier run changes
# what it shows, and none is left beside BOOK. It has a D-Bus session of its own. Once its
# window is up the window is sized W x H (default 1000 x 800), the keys are pressed in turn
# (xdotool names: "Next Next", "Right"), and S seconds (default 4) after each step the
# picture is taken. The program, and the Xvfb when the display had no server, are ended.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/need-commands.sh"
need Xvfb:xvfb xdotool:xdotool import:imagemagick xwininfo:x11-utils dbus-run-session:dbus

usage() { sed -n '3,4p' "$0" | sed 's/^# *//' >&2; exit 2; }

keys='' size=1000x800 settle=4 display=${DISPLAY:-:77}
while [[ $# -gt 0 && $1 == --* ]]; do
  [[ $# -ge 2 ]] || usage
  case $1 in
    --keys) keys=$2 ;;
    --size) size=$2 ;;
    --settle) settle=$2 ;;
    --display) display=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ $# -ge 3 && $size =~ ^[0-9]+x[0-9]+$ && $settle =~ ^[0-9]+$ && $display =~ ^:[0-9]+$ ]] || usage
book=$1 out=$2
shift 2
[[ -f "$book" ]] || { echo "window-shot: no book $book" >&2; exit 1; }
out=$(realpath -- "$out")
export DISPLAY=$display

work=$(mktemp -d)
server='' program=''
# The program's whole group: a program that saves its state on SIGTERM is given 5 s for it.
end_program() {
  local i
  kill -TERM -- "-$program" 2>/dev/null || return 0
  for ((i = 0; i < 20; i++)); do
    pgrep -g "$program" >/dev/null || break
    sleep 0.25
  done
  kill -KILL -- "-$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
}
finish() {
  [[ -z "$program" ]] || end_program
  [[ -z "$server" ]] || { kill -TERM "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -rf -- "$work"
}
trap finish EXIT

# Waits up to 20 s for the command to succeed.
wait_for() {
  local i
  for ((i = 0; i < 40; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

start_display() {
  xwininfo -root >/dev/null 2>&1 && return 0
  # At least 1280 x 900, and room for the window asked for with its frame.
  local w=${size%x*} h=${size#*x}
  Xvfb "$DISPLAY" -screen 0 "$((w + 40 > 1280 ? w + 40 : 1280))x$((h + 80 > 900 ? h + 80 : 900))x24" \
    -nolisten tcp >"$work/xvfb.log" 2>&1 &
  server=$!
  wait_for xwininfo -root || { echo "window-shot: Xvfb did not start on $DISPLAY" >&2; exit 1; }
}

# The first visible window of any process of the program's group.
program_window() {
  local pid window
  for pid in $(pgrep -g "$program"); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [[ -n "$window" ]] && { echo "$window"; return 0; }
  done
  return 1
}

start_display
copy=$work/book/$(basename -- "$book")
mkdir -p "$work/book" "$work/home" && chmod 700 "$work/home"
cp -- "$book" "$copy"
# setsid gives the program a process group of its own, which is what is ended afterwards.
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/home \
  setsid dbus-run-session -- "$@" "$copy" >"$work/program.log" 2>&1 &
program=$!
wait_for program_window || { echo "window-shot: no window from $1; its output:" >&2; tail -n 20 "$work/program.log" >&2; exit 1; }
window=$(program_window)
xdotool windowsize "$window" "${size%x*}" "${size#*x}"
xdotool windowmove "$window" 0 0
sleep "$settle"
read -ra key_list <<<"$keys"
for key in "${key_list[@]}"; do
  xdotool windowfocus "$window"
  xdotool key "$key"
  sleep "$settle"
done
import -window "$window" "$out"
echo "window-shot: $out"
