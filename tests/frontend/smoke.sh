#!/usr/bin/env bash
# Starts the real game under a virtual X display with the dummy audio
# driver, waits until it has drawn its first frame, closes its window the
# way a window manager would and expects exit code 0.
#   smoke.sh RINKSIDE CLOSE_WINDOW OUTDIR
set -euo pipefail
game=$1
closer=$2
out=$3
mkdir -p "$out"
frame="$out/first-frame.png"
rm -f "$frame"
export SDL_AUDIODRIVER=dummy RINKSIDE_SAVE_FIRST_FRAME="$frame"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  game=$1 closer=$2 frame=$3
  "$game" & pid=$!
  for _ in $(seq 1 300); do
    [ -s "$frame" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$frame" ]; then
    echo "smoke: the game drew no frame"; kill "$pid" 2>/dev/null; wait "$pid"; exit 1
  fi
  if ! "$closer" Rinkside; then
    kill "$pid" 2>/dev/null; wait "$pid"; exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "smoke: rinkside exited with $status"
  exit "$status"
' smoke "$game" "$closer" "$frame"

size=$(stat -c %s "$frame")
if [ "$size" -lt 20000 ]; then
  echo "smoke: the first frame ($size bytes) looks empty"
  exit 1
fi
echo "smoke: first frame saved to $frame ($size bytes)"
