#!/bin/bash
# Starts the game twice under X. Each time it opens the order check, types a part of an address and ends by a signal:
# SIGTERM the first time and SIGINT the second, since either must run the background hook that saves.
# Arguments: the program, the save folder, and "X Y NAME" of each click, NAME being the widget that must take it. The
# text is typed before the last one.
set -eu
source "$(dirname "$0")/needs.sh"
needs xdotool
program=$1 save=$2
places=("${@:3:$#-3}") find=${!#}
log=$save/brazelo.log
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

# Under a software rasteriser on a busy machine, the game's time passes with its share of the CPU: an opening panel
# may still be moving when the wall clock says it is done.
work() { awk '{print $14 + $15}' "/proc/$game/stat"; }
settle() {
  local until=$(($(work) + $1 * 100)) deadline=$((SECONDS + $1 * 5))
  while (($(work) < until && SECONDS < deadline)); do sleep 0.2; done
  sleep "$1"
}
lines() { if [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }

# The game logs each tap with the widget's name. A click that reached nothing, or only the backdrop of a panel that
# was still coming in, is made again once the game has had time to settle.
click() {
  local x y name tapped attempt deadline before
  read -r x y name <<<"$1"
  for attempt in 1 2 3 4; do
    before=$(lines)
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.2 mouseup 1
    deadline=$((SECONDS + 20))
    tapped=
    while ((SECONDS < deadline)) && [ -z "$tapped" ]; do
      sleep 0.2
      tapped=$(tail -n "+$((before + 1))" "$log" | sed -n 's/.* Tapped //p' | tr '\n' ' ')
    done
    if [[ " $tapped" == *" $name "* ]]; then settle 1 && return 0; fi
    echo "the click meant for $name reached ${tapped:-nothing}" >&2
    settle 2
  done
  echo "$name took none of four clicks" && exit 1
}

play() {
  # A shell without job control starts its background jobs deaf to SIGINT; a terminal's Ctrl-C reaches a game that is not.
  env --default-signal=INT "$program" --save-dir "$save" >"$save/console" 2>&1 &
  game=$!
  trap 'kill -KILL $game 2>/dev/null' EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brazelo$')
  xdotool windowfocus "$window"
  settle 7

  # Away from the display, where the refusal's dialog cannot come up and wait for an answer.
  if env -u DISPLAY "$program" --save-dir "$save" 2>"$save/second" || ! grep -q 'already running' "$save/second"; then
    echo "a second copy was not refused" && exit 1
  fi
  for place in "${places[@]}"; do click "$place"; done
  xdotool type --delay 50 "$1"
  xdotool key BackSpace
  # Events are handled in their order, so the tap on the last button, once logged, follows the whole text.
  click "$find"
  kill "-$2" "$game"
  local status=0
  wait "$game" || status=$?
  trap - EXIT
  if ((status != 0)) || [ -s "$save/console" ]; then echo "the game ended with $status" && cat "$save/console" && exit 1; fi
}

play 'da@exam!' TERM
play 'ple.org!' INT
