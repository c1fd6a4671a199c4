#!/usr/bin/env bash
# hidpi.sh: remakes the pictures of the board at scales 1 and 2 under Xvfb: docs/board-1x.png,
# docs/board-2x.png, and docs/hidpi-cell.png and docs/hidpi-strip.png: a lit fare cell of the
# board, the same fare in the three segment faces, and the stop-name strip, at 2× beside the
# ratio-1 drawing enlarged pixel by pixel (how a 2× screen showed them before the board drew at
# its screen's ratio), magnified four times more.
#   tools/screenshot/hidpi.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo tarvelo_samples stopname-shot digit-shot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration folder of its own, so that no remembered scale of the user's takes part.
export XDG_CONFIG_HOME=$work/config

# The board with sample route 1 set at its fifth stop, at a scale.
shoot() {
  xvfb-run -a -s "-screen 0 2560x1600x24" bash -c '
    openbox & wm=$!
    sleep 1
    source tools/screenshot/route1.sh
    start_route_1 "$2" --scale "$3"
    import -window root "$1"
    kill "$app" "$wm"
  ' _ "$1" "$build" "$2"
}
shoot "$work/1x.png" 1
shoot "$work/2x.png" 2
convert "$work/1x.png" -crop 737x307+0+0 +repage docs/board-1x.png
convert "$work/2x.png" -crop 1474x614+0+0 +repage docs/board-2x.png

# Left the ratio-1 pixels doubled, right the 2× drawing; a dark gap between them.
side_by_side() { # OUT ONE_X_CROP TWO_X_CROP
  convert "$2" -filter point -resize 200% +repage "$work/enlarged.png"
  convert "$work/enlarged.png" -size 4x1 xc:'#202020' "$3" -background '#202020' -gravity center +append \
    +repage -filter point -resize 400% "$1"
}
# Fare cell 1 (at 26, 40; 52 × 20), lit by the route, over the three faces.
QT_QPA_PLATFORM=offscreen "$build/bin/digit-shot" "$work/faces-1x.png" 1
QT_QPA_PLATFORM=offscreen "$build/bin/digit-shot" "$work/faces-2x.png" 2
convert docs/board-1x.png -crop 52x20+26+40 +repage \( "$work/faces-1x.png" -background '#202020' -splice 0x4 \) \
  -append +repage "$work/cell-1x.png"
convert docs/board-2x.png -crop 104x40+52+80 +repage \( "$work/faces-2x.png" -background '#202020' -splice 0x8 \) \
  -append +repage "$work/cell-2x.png"
side_by_side docs/hidpi-cell.png "$work/cell-1x.png" "$work/cell-2x.png"

# The first character of stopname-shot's first stop name.
QT_QPA_PLATFORM=offscreen "$build/bin/stopname-shot" "$work/strip-1x.png"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/bin/stopname-shot" "$work/strip-2x.png"
convert "$work/strip-1x.png" -crop 35x36+8+56 +repage "$work/s1.png"
convert "$work/strip-2x.png" -crop 70x72+16+112 +repage "$work/s2.png"
side_by_side docs/hidpi-strip.png "$work/s1.png" "$work/s2.png"
echo "wrote docs/board-1x.png docs/board-2x.png docs/hidpi-cell.png docs/hidpi-strip.png"
