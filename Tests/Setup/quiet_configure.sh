#!/usr/bin/env bash
# The first configure of a new build folder, as ./dev runs it, says nothing: a newcomer reads each line it prints, and
# what follows it is the build's own. A copy of the tree is configured for real; only the build itself is a stand-in.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tree" "$scratch/bin"
# The tree as a newcomer has it, from a clone or an archive: everything but what builds and git keep.
tar -C "$1" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch/tree" -xf -
# Every package is there, and the build of the tree is left to the real ./dev test; CMake's own checks build for real.
printf '#!/bin/sh\necho installed\n' >"$scratch/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1 $2" = "-C %s" ] || exec %s "$@"\n' "$scratch/tree/build/release" "$(command -v ninja)" \
  >"$scratch/bin/ninja"
chmod +x "$scratch/bin/"*

# The release build's folder whatever build runs this test: a sanitizer run sets PRESET for its own ./dev.
PATH="$scratch/bin:$PATH" PRESET=release "$scratch/tree/dev" build >"$scratch/console" 2>&1
if [[ -s $scratch/console ]]; then
  echo "FAILED: a fresh configure printed:" >&2
  cat "$scratch/console" >&2
  exit 1
fi
[[ -f $scratch/tree/build/release/build.ninja ]] || { echo "FAILED: nothing was configured" >&2 && exit 1; }
echo "A fresh configure says nothing"
