#!/usr/bin/env bash
# console.sh: remakes docs/console.png, the board with sample route 1 set and the console beside it,
# as a user sees them on a small desktop with a window manager.
#   tools/screenshot/console.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo tarvelo_samples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source tools/screenshot/openbox.sh
write_openbox_rc "$work"
xvfb-run -a -s "-screen 0 1100x520x24" bash -c '
  openbox --config-file "$1/openbox/rc.xml" & wm=$!
  sleep 1
  source tools/screenshot/route1.sh
  start_route_1 "$2"
  import -window root "$1/shot.png"
  kill "$app" "$wm"
' _ "$work" "$build"
cp "$work/shot.png" docs/console.png
echo "wrote docs/console.png"
