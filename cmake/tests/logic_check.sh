#!/usr/bin/env bash
# Configures the small project twice: clean logic passes, logic reaching Widgets fails.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake -S "$here/logic_check" -B "$work/ok" -G Ninja -DZORVAT_CMAKE_DIR="$here/.." >"$work/ok.log" 2>&1 \
  || { cat "$work/ok.log"; echo "FAIL: clean logic library refused"; exit 1; }
if cmake -S "$here/logic_check" -B "$work/bad" -G Ninja -DZORVAT_CMAKE_DIR="$here/.." -DWITH_WIDGETS=ON \
     >"$work/bad.log" 2>&1; then
  echo "FAIL: a logic library linking Qt Widgets was accepted"; exit 1
fi
grep -q "Logic library stray links Qt6::" "$work/bad.log" \
  || { cat "$work/bad.log"; echo "FAIL: no message naming the library"; exit 1; }
echo "logic check: stray library refused"
