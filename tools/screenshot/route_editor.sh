#!/usr/bin/env bash
# route_editor.sh: remakes docs/route-editor-stops.png, route-editor-fares.png and
# route-editor-announcements.png, the three pages of tarvelo-route on sample route 25 (with the
# LCD's names and IC rule of a small 25lcd.csv), as a user
# sees them on a desktop with a window manager.
#   tools/screenshot/route_editor.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo-route tarvelo_samples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/bin/samples/25.hy3 "$build"/bin/samples/25tp.csv "$build"/bin/samples/readings.csv "$work"/
# Two data columns named, as an author would, and the LCD's names of the first stops with an IC rule.
printf 'column,85,チャイム\ncolumn,86,距離(100m)\n' > "$work"/25.route.txt
printf 'ic-rule,floor10-less,10\nstop,1,Chuo Station,中央站,중앙역\nstop,2,Honmachi 1-chome\nstop,3,Honmachi 3-chome\nstop,4,City Hall,市政府,시청\n' > "$work"/25lcd.csv
source tools/screenshot/openbox.sh
write_openbox_rc "$work"
xvfb-run -a -s "-screen 0 1100x700x24" bash -c '
  export HOME="$1" XDG_CONFIG_HOME="$1/config"
  openbox --config-file "$1/openbox/rc.xml" & wm=$!
  sleep 1
  "$2/bin/tarvelo-route" "$1/25.hy3" & app=$!
  sleep 3
  xdotool search --onlyvisible --name "路線データ編集" windowactivate --sync windowmove 20 20
  sleep 1
  for page in 1:stops 2:fares 3:announcements; do
    xdotool key "ctrl+${page%%:*}"
    sleep 3
    import -window root "$1/${page#*:}.png"
  done
  kill "$app" "$wm"
' _ "$work" "$build"
for page in stops fares announcements; do
  cp "$work/$page.png" "docs/route-editor-$page.png"
  echo "wrote docs/route-editor-$page.png"
done
