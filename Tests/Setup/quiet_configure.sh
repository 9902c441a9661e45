#!/usr/bin/env bash
# The first configure of a new build folder, as ./dev runs it, warns of nothing: a newcomer reads each line it prints.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$1"
cmake --preset release -B "$scratch/build" --log-level=WARNING >"$scratch/console" 2>&1 || true
if grep -i -E "warning|error" "$scratch/console"; then
  echo "FAILED: a fresh configure complained" >&2
  exit 1
fi
echo "A fresh configure warns of nothing"
