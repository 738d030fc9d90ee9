# Sourced by the window tests: wait_for_first_frame PID FRAME waits up to 30 s
# until the game PID has saved its first frame to FRAME
# (RINKSIDE_SAVE_FIRST_FRAME); on failure it says so, ends the game and
# returns 1.
wait_for_first_frame() {
  local pid=$1 frame=$2
  for _ in $(seq 1 300); do
    [ -s "$frame" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$(basename "$0"): the game drew no frame"
  kill "$pid" 2>/dev/null
  wait "$pid"
  return 1
}
