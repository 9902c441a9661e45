#!/bin/bash
# Starts the game twice under X. Each time it opens the order check, types a part of an address and ends by a signal.
# Arguments: the program, the save folder, and "X Y" of each click. The text is typed before the last one.
set -eu
program=$1 save=$2
places=("${@:3:$#-3}") find=${!#}
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

# Under a software rasteriser on a busy machine, the game's time passes with its share of the CPU.
work() { awk '{print $14 + $15}' "/proc/$game/stat"; }
settle() {
  local until=$(($(work) + $1 * 100)) deadline=$((SECONDS + $1 * 5))
  while (($(work) < until && SECONDS < deadline)); do sleep 0.2; done
  sleep "$1"
}
click() {
  xdotool mousemove --window "$window" $1 mousedown 1 sleep 0.2 mouseup 1
  settle 1
}

play() {
  "$program" --save-dir "$save" >"$save/console" 2>&1 &
  game=$!
  trap 'kill -KILL $game 2>/dev/null' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brazelo$')
  xdotool windowfocus "$window"
  settle 7

  if "$program" --save-dir "$save" 2>"$save/second" || ! grep -q 'already running' "$save/second"; then
    echo "a second copy was not refused" && exit 1
  fi
  for place in "${places[@]}"; do click "$place"; done
  xdotool type --delay 50 "$1"
  xdotool key BackSpace
  settle 1
  click "$find"
  kill -TERM "$game"
  wait "$game"
  trap - EXIT
  if [ -s "$save/console" ]; then cat "$save/console" && exit 1; fi
}

play 'da@exam!'
play 'ple.org!'
