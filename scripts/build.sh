#!/usr/bin/env bash
# Configures and builds everything into build/ (or $MIRL_BUILD_DIR).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="${MIRL_BUILD_DIR:-$src/build}"
"$src/scripts/deps.sh"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
