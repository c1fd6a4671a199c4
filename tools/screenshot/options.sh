#!/usr/bin/env bash
# options.sh: remakes docs/options-page*.png, the options dialog's reachable pages, under Xvfb.
#   tools/screenshot/options.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target options-shot
xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/options-shot" docs
echo "wrote docs/options-page*.png"
