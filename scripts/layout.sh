#!/usr/bin/env bash
# Lays out the drive-C tree: c/mirl with mirl.exe, c/mirl/objekts with the
# calculation programs as NAME.obj (links to the built executables), and the
# shipped files of data/ copied into it where missing. A user's files are
# never overwritten.
#   layout.sh BUILD_DIR DRIVE_C
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
c="$2"
mkdir -p "$c/mirl/objekts" "$c/mirl/datafail" "$c/mirl/helps" "$c/mirl/savers"
for exe in "$build"/bin/*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  if [ "$name" = mirl ]; then
    ln -sfn "$exe" "$c/mirl/mirl.exe"
  else
    ln -sfn "$exe" "$c/mirl/objekts/$name.obj"
  fi
done
for dir in datafail helps savers; do
  [ -d "$src/data/$dir" ] || continue
  find "$src/data/$dir" -type f ! -name '.*' -print0 | while IFS= read -r -d '' f; do
    rel="${f#"$src/data/$dir/"}"
    target="$c/mirl/$dir/$rel"
    mkdir -p "$(dirname "$target")"
    [ -e "$target" ] || cp "$f" "$target"
  done
done
