#!/usr/bin/env bash
# Starts the real game under a virtual X display with the dummy audio
# driver, waits until it has drawn its first frame, checks that the window
# carries its icon and that a Navigation-bar button lightens under the
# pointer, presses the Instructions button with the mouse (the button turns
# red as the screen's own), closes the window the way a window manager
# would and expects exit code 0. The virtual display's OpenGL is a software
# rasterizer, so the game must have drawn with SDL's software renderer.
#   smoke.sh RINKSIDE X_WINDOW OUTDIR
set -euo pipefail
game=$1
xwin=$2
out=$3
mkdir -p "$out"
frame="$out/first-frame.png"
log="$out/smoke-stderr.txt"
rm -f "$frame" "$log"
export SDL_AUDIODRIVER=dummy RINKSIDE_SAVE_FIRST_FRAME="$frame" RINKSIDE_STARTUP_STATS=1

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  game=$1 xwin=$2 frame=$3 log=$4 here=$5
  "$game" 2>"$log" & pid=$!
  . "$here/first_frame.sh"
  wait_for_first_frame "$pid" "$frame" || exit 1
  # The window opens at 1280x768: the canvas is scaled by 1.6. The Play $$$
  # button sits at canvas (6..134, 124..176), Instructions at (6..134,
  # 414..466).
  if ! { "$xwin" icon Rinkside && "$xwin" hover Rinkside 30 240 && "$xwin" click Rinkside 112 704 &&
         "$xwin" red Rinkside 30 704 && "$xwin" close Rinkside; }; then
    kill "$pid" 2>/dev/null; wait "$pid"; exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "smoke: rinkside exited with $status"
  exit "$status"
 ' smoke "$game" "$xwin" "$frame" "$log" "$(dirname "$0")"

size=$(stat -c %s "$frame")
if [ "$size" -lt 20000 ]; then
  echo "smoke: the first frame ($size bytes) looks empty"
  exit 1
fi
echo "smoke: first frame saved to $frame ($size bytes)"
if ! grep -q "drawn by SDL's software renderer" "$log"; then
  echo "smoke: the game did not draw with the software renderer:"
  cat "$log"
  exit 1
fi
