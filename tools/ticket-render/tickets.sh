#!/usr/bin/env bash
# tickets.sh: remakes docs/tickets.png, the three sample ticket plug-ins drawn side by side at pixel ratio 2.
#   tools/ticket-render/tickets.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target ticket-render >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
render() { QT_QPA_PLATFORM=offscreen "$build/bin/ticket-render" --ratio 2 "$@" 2>/dev/null; }
render samples/plugins/plain.4SP "$work/1.png"
render samples/plugins/dated.4SP "$work/2.png"
render samples/plugins/barcode.4SP "$work/3.png" --company 0
render samples/plugins/barcode.4SP "$work/4.png" --company 1 --stop 市立総合病院前バスターミナル \
  --date 2024/12/31 --route 7 --ticket 84 --position 300
montage "$work"/[1-4].png -tile 2x2 -geometry +12+12 -background '#5a5a5a' docs/tickets.png
echo "wrote docs/tickets.png"
