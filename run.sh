#!/usr/bin/env bash
# Builds the suite, lays out drive C and starts the menu program.
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
"$src/scripts/build.sh" >/dev/null
c="${MIRL_DRIVE_C:-$HOME/.local/share/mirl/c}"
"$src/scripts/layout.sh" "${MIRL_BUILD_DIR:-$src/build}" "$c"
cd "$c/mirl"
exec "$c/mirl/mirl.exe"
