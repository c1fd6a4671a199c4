#!/usr/bin/env bash
# board.sh: remakes docs/board.png, a screenshot of the fare board as it stands after start-up.
#   tools/screenshot/board.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
xvfb-run -a -s "-screen 0 1024x600x24" bash -c '
  "$1" & app=$!
  sleep 3
  import -window root "$2"
  kill "$app"
' _ "$build/bin/tarvelo" "$shot"
convert "$shot" -crop 737x307+0+0 +repage docs/board.png
echo "wrote docs/board.png"
