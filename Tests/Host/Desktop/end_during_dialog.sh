#!/bin/bash
# Starts the game under X on a save that it warns of, so that it opens with its warning dialog, and sends it a signal
# while the dialog is up. The game must end by itself within a few seconds for SIGTERM and SIGINT, and well; for any signal, no
# process of the game may outlive it. The console as it was while the dialog was up is left in console-at-dialog.
# Arguments: the program, the save folder, the signal, and the exit status the game should end with (0 by default).
set -eu
source "$(dirname "$0")/needs.sh"
needs pgrep ps xwininfo
program=$1 save=$2 signal=$3 expected=${4:-0}
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

# A shell without job control starts its background jobs deaf to SIGINT; a terminal's Ctrl-C reaches a game that is not.
env --default-signal=INT "$program" --save-dir "$save" >"$save/console" 2>&1 &
game=$!
trap 'kill -KILL $game 2>/dev/null' EXIT

# The dialog runs in a child of the game; once it is there, its window has a moment to show.
deadline=$((SECONDS + 60))
until dialog=$(pgrep -P "$game"); do
  if ((SECONDS > deadline)) || ! kill -0 "$game" 2>/dev/null; then echo "no dialog came up" && exit 1; fi
  sleep 0.2
done
# The game's window, or the dialog alone when the game gives up before its window opens; the dialog's name is one that
# xdotool does not match.
until xwininfo -root -tree | grep -q '"Brazelo"'; do
  if ((SECONDS > deadline)); then echo "no window came up" && exit 1; fi
  sleep 0.2
done
sleep 2
# What the console had been told by the time the dialog was up.
cp "$save/console" "$save/console-at-dialog"

kill "-$signal" "$game"
status=0
timeout 30 tail --pid="$game" -f /dev/null || { echo "the game did not end after SIG$signal" && exit 1; }
wait "$game" || status=$?
trap - EXIT
# A child that has ended but waits for the system to reap it is no longer there. The kill that the game's end sends it
# lands once the child is scheduled, which on a busy machine can take a while; one that was never sent never lands.
alive() { [[ "$(ps -o stat= -p "$1")" == [^Z]* ]]; }
for child in $dialog; do
  deadline=$((SECONDS + 10))
  while alive "$child" && ((SECONDS < deadline)); do sleep 0.1; done
  if alive "$child"; then echo "process $child of the game outlived it" && kill -KILL "$child" && exit 1; fi
done
if [ "$signal" != KILL ] && ((status != expected)); then
  echo "the game ended with $status" && cat "$save/console" && exit 1
fi
exit 0
