#!/usr/bin/env bash
# lcd.sh: remakes the pictures of the LCD fare display under Xvfb, at scales 1 and 2: docs/lcd-1x.png
# and docs/lcd-2x.png: sample route 301 at its 121st stop, both rows and the first of two pages, the
# backlight ON2, as a user gets there: the LCD chosen, route 301 set from the keypad, 120 stops on.
#   tools/screenshot/lcd.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo tarvelo_samples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration folder of its own, in which the LCD is the board kept from the last run.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/tarvelo"
printf '[board]\nkind=lcd\n' >"$XDG_CONFIG_HOME/tarvelo/display.ini"

shoot() { # OUT SCALE
  xvfb-run -a -s "-screen 0 2560x1600x24" bash -c '
    openbox & wm=$!
    sleep 1
    (cd "$2/bin/samples" && exec ../tarvelo --scale "$3") & app=$!
    sleep 3
    console=$(xdotool search --onlyvisible --name "集中操作盤" | head -1)
    xdotool windowactivate --sync "$console"
    xdotool key r 3 0 1 Return
    sleep 4.5
    xdotool key --delay 15 $(printf "Right %.0s" $(seq 120))
    # "ON2" in the console'"'"'s backlight group, at (323, 35) of its client area at 100 %
    x=$(xwininfo -id "$console" | sed -n "s/.*Absolute upper-left X: *//p")
    y=$(xwininfo -id "$console" | sed -n "s/.*Absolute upper-left Y: *//p")
    xdotool mousemove $((x + 323 * $3)) $((y + 35 * $3)) click 1
    sleep 1
    import -window root "$1"
    kill "$app" "$wm"
  ' _ "$1" "$build" "$2"
}
shoot "$work/1x.png" 1
shoot "$work/2x.png" 2
convert "$work/1x.png" -crop 960x540+0+0 +repage docs/lcd-1x.png
convert "$work/2x.png" -crop 1920x1080+0+0 +repage docs/lcd-2x.png
echo "wrote docs/lcd-1x.png docs/lcd-2x.png"
