#!/usr/bin/env bash
# preview.sh: remakes docs/console-preview.png, the console with its ticket preview open, once for each
# sample plug-in, chosen on the options' plug-in page as a user chooses it, with sample route 25 set.
#   tools/screenshot/preview.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarvelo tarvelo_samples
work=$(mktemp -d /tmp/tarvelo.XXXX)
trap 'rm -rf "$work"' EXIT
# The plug-ins are chosen from a folder of their own, as a user keeps them.
cp -r samples/plugins "$work/plugins"
source tools/screenshot/openbox.sh
write_openbox_rc "$work"
xvfb-run -a -s "-screen 0 1100x520x24" bash -c '
  set -e
  work=$1 samples=$2/bin/samples
  openbox --config-file "$work/openbox/rc.xml" & wm=$!
  sleep 1
  cd "$samples"
  ../tarvelo & app=$!
  sleep 3
  console=$(xdotool search --name "集中操作盤" | head -1)
  click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.7; }
  click "$console" 340 13                      # ">>": the preview panel
  # The console widens to the right, past the screen edge: moved back in, as a user drags it.
  xdotool windowmove --sync "$console" 480 300
  sleep 0.5
  n=0
  for plugin in plain dated barcode; do
    click "$console" 258 160                   # "設定..."
    options=$(xdotool search --sync --name "^オプション$" | head -1)
    click "$options" 47 312                    # the page "整理券プレビュー"
    [ $n -eq 0 ] && click "$options" 119 36    # "整理券プレビュー機能を使用する"
    click "$options" 564 80                    # "...": the plug-in picker
    xdotool search --sync --name "プラグインの選択" >/dev/null
    xdotool type --delay 20 "$work/plugins/$plugin.4SP"
    xdotool key Return
    sleep 1
    [ $plugin = barcode ] && import -window "$options" "$work/page.png"
    click "$options" 579 355                   # OK
    xdotool windowactivate --sync "$console"
    # Route 25 from its fourth stop, by keyboard; the lamp test lasts three seconds.
    xdotool key r 2 5 s 4 Return
    sleep 4.5
    xdotool key Right Right
    sleep 1
    import -frame -window "$console" "$work/$n.png"
    n=$((n + 1))
  done
  kill "$app" "$wm"
' _ "$work" "$build"
montage "$work/0.png" "$work/1.png" "$work/2.png" -tile 1x3 -geometry +0+6 -background "#404040" docs/console-preview.png
cp "$work/page.png" docs/options-plugin-page.png
echo "wrote docs/console-preview.png and docs/options-plugin-page.png"
