# route1.sh: sourced by the screenshot scripts. start_route_1 BUILD_DIR [tarvelo options]: starts
# Tarvelo in the sample routes' folder (its pid in $app), sets sample route 1 from the keypad by
# keyboard and steps to its fifth stop, as a user would.
start_route_1() {
  local build=$1
  shift
  (cd "$build/bin/samples" && exec ../tarvelo "$@") & app=$!
  sleep 3
  xdotool search --name "集中操作盤" windowactivate --sync
  # Route 1, then past the three-second lamp test four stops on.
  xdotool key r 1 Return
  sleep 4.5
  xdotool key Right Right Right Right
  sleep 1
}
