#!/usr/bin/env bash
# Builds everything and runs every test (unit, screen and end-to-end).
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
"$src/scripts/build.sh"
ctest --test-dir "${MIRL_BUILD_DIR:-$src/build}" --output-on-failure -j "$(nproc)" --timeout 300
