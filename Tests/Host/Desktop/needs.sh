# Sourced by the window scripts: a program that is missing is named once, and the script fails before it starts the game.
needs() {
  local program
  for program in "$@"; do
    command -v "$program" >/dev/null || { echo "$program is not installed: ./dev test installs it" && exit 1; }
  done
}
