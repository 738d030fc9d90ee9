#!/usr/bin/env bash
# The programs as installed (PREFIX/bin, data in PREFIX/share/rinkside) with
# their data folder missing or one artwork file broken: each must exit 1
# with exactly one line naming the folder or the file and why, before it
# opens a window. A whole data folder, with an artwork file carrying a very
# long attribute, still renders.
#   bad_data.sh ASSETS FONT WORKDIR RINKSIDE RINKSIDE_SHOTS RINKSIDE_FRAME_COST
set -uo pipefail
assets=$1 font=$2 work=$3
shift 3
prefix="$work/prefix"
share="$prefix/share/rinkside"
art="$share/art/button.svg"
failures=0
rm -rf "$work"

stage() {
  rm -rf "$prefix"
  mkdir -p "$prefix/bin" "$share/fonts"
  cp "$@" "$prefix/bin/"
  cp -r "$assets/." "$share/"
  cp "$font" "$share/fonts/DejaVuSans.ttf"
}

# run NAME MESSAGE PROGRAM [ARGS]: exit 1 and one line, MESSAGE after "PROGRAM: ".
expect_refusal() {
  local name=$1 message=$2 program=$3
  shift 3
  local out status lines
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$prefix/bin/$program" "$@" 2>&1)
  status=$?
  lines=$(printf '%s\n' "$out" | wc -l)
  if [ "$status" != 1 ] || [ "$lines" != 1 ] || [[ $out != "$program: $message"* ]]; then
    echo "FAILED: $program, $name"
    echo "  wanted exit 1 and one line starting: $program: $message"
    echo "  got exit $status and: $out"
    failures=$((failures + 1))
  fi
}

if [ "$(id -u)" = 0 ]; then
  # root reads any file: a link to itself is unreadable for everyone
  unreadable() { rm "$art" && ln -s button.svg "$art"; }
  unreadable_reason="Too many levels of symbolic links"
else
  unreadable() { chmod 000 "$art"; }
  unreadable_reason="Permission denied"
fi

cases=(
  "missing data folder|data folder not found (looked in $share)|rm -rf $share"
  "empty|cannot read artwork file $art: the file is empty|: >$art"
  "folder|cannot read artwork file $art: a folder, not a file|rm $art && mkdir $art"
  "unreadable|cannot read artwork file $art: $unreadable_reason|unreadable"
  "oversized|cannot read artwork file $art: larger than 4 MB|head -c 4194305 /dev/zero | tr '\\0' ' ' >>$art"
  "390-digit width|cannot read artwork file $art: malformed <svg> tag: width=\"9999|sed -i 's/width=\"[0-9]*\"/width=\"$(printf '9%.0s' {1..390})\"/' $art"
  "unclosed quote|cannot read artwork file $art: malformed <svg> tag: attribute preserveAspectRatio has no closing quote|sed -i 's/\"none\">/\"none>/' $art"
)
for program in "$@"; do
  name=$(basename "$program")
  args=()
  [ "$name" = rinkside-shots ] && args=("$work/shots")
  for c in "${cases[@]}"; do
    IFS='|' read -r what message breakage <<<"$c"
    stage "$@"
    eval "$breakage"
    expect_refusal "$what" "$message" "$name" "${args[@]}"
  done
done

# The whole folder works as installed, a long attribute included.
stage "$@"
nav="$share/art/nav_button.svg"
{ printf '<svg data-note="'; head -c 1000000 /dev/zero | tr '\0' a; printf '"'; tail -c +5 "$nav"; } >"$work/long.svg"
mv "$work/long.svg" "$nav"
rm -rf "$work/shots"
printf 'random const 0.5\nexpect screen home\npress playcup_btn\n' >"$work/shots.scn"
if ! out=$(timeout 60 "$prefix/bin/rinkside-shots" "$work/shots" "$work/shots.scn" 2>&1) ||
   [ -n "$out" ] || [ "$(ls "$work/shots" | wc -l)" != 4 ]; then
  echo "FAILED: rinkside-shots from a whole installed data folder: $out"
  failures=$((failures + 1))
fi
chmod -R u+rwX "$work" 2>/dev/null
rm -rf "$work"
echo "bad data: $failures failed"
[ "$failures" -eq 0 ]
