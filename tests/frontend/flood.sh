#!/usr/bin/env bash
# A burst of input no player could make, queued at once, must neither
# freeze the game nor keep it from ending. Under a virtual X display with
# the dummy audio driver: after 30,000 key taps and 30,000 clicks the game
# still takes the next click (the Instructions button turns red), and after
# another such burst SIGTERM still ends it cleanly (exit code 0). The limits
# are far beyond what the game needs (well under a second each); only a
# game that hangs misses them. (The clicks' presses and releases stay within
# SDL's queue of 65,535 events, which drops what comes on top of a full
# one, the click after the burst among them.)
#   flood.sh RINKSIDE X_WINDOW OUTDIR
set -euo pipefail
game=$1
xwin=$2
out=$3
mkdir -p "$out"
frame="$out/flood-first-frame.png"
rm -f "$frame"
export SDL_AUDIODRIVER=dummy RINKSIDE_SAVE_FIRST_FRAME="$frame"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  game=$1 xwin=$2 frame=$3 here=$4
  "$game" & pid=$!
  . "$here/first_frame.sh"
  wait_for_first_frame "$pid" "$frame" || exit 1
  # The window opens at 1280x768, the canvas scaled by 1.6: Home sits at
  # canvas (6..134, 8..60), Instructions at (6..134, 414..466).
  if ! { "$xwin" flood Rinkside 30000 112 54 && "$xwin" click Rinkside 112 704 &&
         "$xwin" red Rinkside 30 704 60; }; then
    echo "flood: the game did not take a click after the burst"; kill -9 "$pid"; wait "$pid"; exit 1
  fi
  "$xwin" flood Rinkside 30000 112 54
  kill -TERM "$pid"
  for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "flood: the game did not end within 20 s of SIGTERM"; kill -9 "$pid"; wait "$pid"; exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "flood: rinkside ended on SIGTERM with $status"
  exit "$status"
 ' flood "$game" "$xwin" "$frame" "$(dirname "$0")"
