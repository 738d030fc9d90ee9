#!/usr/bin/env bash
# `cmake --install` into a fresh prefix puts a desktop entry in
# share/applications whose program and icon are installed beside it, so the
# desktop's menu shows the game by its name and picture.
#   desktop_entry.sh BUILD_DIR WORKDIR
set -uo pipefail
build=$1 prefix=$2/prefix
rm -rf "$prefix"
if ! cmake --install "$build" --prefix "$prefix" >/dev/null; then
  echo "FAILED: cmake --install"
  exit 1
fi
entry="$prefix/share/applications/rinkside.desktop"
[ -f "$entry" ] || { echo "FAILED: no $entry"; exit 1; }
value() { sed -n "s/^$1=//p" "$entry" | head -1; }
failures=0
check() { # check WHAT TEST...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
check "a [Desktop Entry] group first" [ "$(grep -v '^#' "$entry" | grep -v '^$' | head -1)" = "[Desktop Entry]" ]
check "Type=Application" [ "$(value Type)" = Application ]
check "Name=Rinkside" [ "$(value Name)" = Rinkside ]
check "a Game category" grep -q '^Categories=\(.*;\)\?Game;' "$entry"
exec_name=$(value Exec | cut -d' ' -f1)
check "Exec names the installed program ($exec_name)" [ -x "$prefix/bin/$exec_name" ]
icon=$(value Icon)
check "Icon names the installed icon ($icon)" [ -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ]
check "the icon is an SVG picture" grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate" desktop-file-validate "$entry"
fi
[ "$failures" = 0 ] && echo "desktop entry: $entry"
exit $((failures > 0))
