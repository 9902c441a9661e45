#!/usr/bin/env bash
# Every command of ./dev stops at an install that fails: it names the packages and what to do, exits non-zero, and
# builds and runs nothing. The machine here is made of stand-ins on PATH, so nothing real is installed or built.
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tree" "$scratch/bin"
cp "$source/dev" "$scratch/tree/"

stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
  chmod +x "$scratch/bin/$1"
}
# dpkg lists nothing as installed, sudo wants a password that no one gives, and apt-get fails even as root.
stand_in dpkg-query 'exit 1'
stand_in sudo 'echo "sudo: a password is required" >&2; exit 1'
stand_in apt-get 'echo "E: Could not open lock file" >&2; exit 100'
for tool in cmake ninja ctest; do stand_in "$tool" "touch '$scratch/built'"; done
# The user without sudo rights below must be able to leave a trace of what it built.
chmod -R a+rwX "$scratch"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# $1: the advice the message must give; what follows: who runs it (nothing for this user).
check_every_command() {
  local advice=$1 command package words
  shift
  for command in play test "drive some.play" bench soak lint build; do
    read -ra words <<<"$command"
    local packages=(g++ libsdl2-dev)
    [[ $command == test ]] && packages+=(xvfb default-jdk-headless)
    [[ $command == lint ]] && packages+=(clang-format)
    if "$@" env PATH="$scratch/bin:$PATH" "$scratch/tree/dev" "${words[@]}" >"$scratch/out" 2>"$scratch/err"; then
      fail "./dev $command went on after the install failed"
    fi
    local last
    last=$(tail -n 1 "$scratch/err")
    [[ $last == "./dev stopped: "*"$advice"* ]] || fail "./dev $command did not end on the advice: $last"
    # Each package is named once, on lines that a terminal need not break.
    for package in "${packages[@]}"; do
      local named
      named=$(awk -v name="$package" '{ for (i = 1; i <= NF; ++i) named += $i == name } END { print named + 0 }' \
        "$scratch/err")
      ((named == 1)) || fail "./dev $command named $package $named times"
    done
    local widest
    widest=$(awk '{ if (length > widest) widest = length } END { print widest + 0 }' "$scratch/err")
    ((widest <= 120)) || fail "./dev $command printed a line of $widest characters"
    # The installation's own log is all that build/ may hold.
    local made
    made=$(find "$scratch/tree/build" -mindepth 1 ! -name install.log 2>/dev/null || true)
    [[ ! -e $scratch/built && -z $made ]] || fail "./dev $command built something"
    [[ -s $scratch/tree/build/install.log ]] || fail "./dev $command kept no log of the installation"
    [[ ! -s $scratch/out ]] || fail "./dev $command printed on stdout: $(cat "$scratch/out")"
    rm -rf "$scratch/built" "$scratch/tree/build"
  done
}

if ((EUID == 0)); then
  check_every_command "Check apt's sources and the network"
  # A user without sudo rights, as Debian's installer leaves the first user when root has a password.
  check_every_command "Run it as root or as a user with sudo rights" setpriv --reuid=65534 --regid=65534 --clear-groups
else
  check_every_command "Run it as root or as a user with sudo rights"
fi

((failures == 0)) || exit 1
echo "./dev stops at a failed install: every command"
