#!/bin/bash
# Runs a command on a virtual X server of its own, and ends with the command's status. The server chooses a display
# that no other server holds and names it once it takes connections, so that tests side by side, here or in another
# tree, never meet on one display: a number chosen from the lock files before the server takes it can go to two at
# once. Only the cookie made here lets a client in.
# Arguments: the screen, as "1280x720x24", then the command and its own.
set -eu
source "$(dirname "$0")/needs.sh"
needs Xvfb xauth mcookie
screen=$1
shift
folder=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap stop EXIT

# The server reads every cookie in its file whatever display an entry names; a client looks for its display's.
cookie=$(mcookie)
touch "$folder/server" "$folder/client"
xauth -q -f "$folder/server" add :0 . "$cookie"
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$folder/server" 3>"$folder/display" 2>"$folder/log" &
server=$!
# The pipe ends empty when the server gives up before it names a display.
display=
read -r -t 60 display <"$folder/display" || true
if [ -z "$display" ]; then
  echo "the X server did not start" && cat "$folder/log" && exit 1
fi
xauth -q -f "$folder/client" add ":$display" . "$cookie"

status=0
DISPLAY=:$display XAUTHORITY=$folder/client "$@" || status=$?
exit "$status"
