#!/usr/bin/env bash
# Runs the terminal benchmarks on a temporary drive C laid out from a build:
#   bench/run.sh [BUILD_DIR] [PROGRAM]
# PROGRAM (default mirl21) is started from the ventilation sub-menu (key 1 for
# mirl21); when it is not built, a stand-in takes its place.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$src/build}" && pwd)"
program="${2:-mirl21}"
cmake --build "$build" --target mirl mirl_bench redraw_probe bench_standin >/dev/null
cmake --build "$build" --target "$program" >/dev/null 2>&1 || true

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$src/scripts/layout.sh" "$build" "$tmp/c"
if [ ! -x "$tmp/c/mirl/objekts/$program.obj" ]; then
  echo "($program is not built: the stand-in program is started in its place)"
  ln -sfn "$build/bench/bench_standin" "$tmp/c/mirl/objekts/$program.obj"
fi

case "$program" in
  mirl21) section=2 key=1 ;;
  mirl22) section=2 key=2 ;;
  mirl23) section=2 key=3 ;;
  mirl25) section=2 key=5 ;;
  mirl26) section=2 key=6 ;;
  mirl27) section=2 key=7 ;;
  mirl28) section=2 key=8 ;;
  mirl15) section=1 key=6 ;;
  mirl35) section=3 key=1 ;;
  mirl31) section=3 key=3 ;;
  mirl34) section=3 key=5 ;;
  mirl33) section=3 key=6 ;;
  mirl41) section=4 key=2 ;;
  mirl50) section=5 key=1 ;;
  mirl51) section=5 key=2 ;;
  *) echo "unknown program $program" >&2; exit 2 ;;
esac

"$build/bench/mirl_bench" --probe "$build/bench/redraw_probe"
"$build/bench/mirl_bench" --drive "$tmp/c" --section "$section" --key "$key" --runs 20 --idle 10
