#!/usr/bin/env bash
# Runs every row of table.txt through rinkside-script and expects its exit
# code and exactly one line on standard error that starts as the row says.
#   run.sh RINKSIDE_SCRIPT TABLE WORKDIR
set -uo pipefail
runner=$1
table=$2
work=$3
rm -rf "$work"
mkdir -p "$work/folder"
failures=0
row=0
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  row=$((row + 1))
  code=${line%% | *}
  rest=${line#* | }
  want=${rest%% | *}
  script=${rest#* | }
  path="$work/row$row.scn"
  input=/dev/null
  case $script in
    '{folder}') path="$work/folder" ;;
    '{missing}') path="$work/no-such-script.scn" ;;
    '{/dev/zero}') path=/dev/zero ;;
    '{big}') head -c $((64 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '#' >"$path" ;;
    '{stdin /dev/zero}') path="" input=/dev/zero ;;
    *) printf '%b\n' "$script" >"$path" ;;
  esac
  want=${want//\{path\}/$path}
  if [ -n "$path" ]; then
    err=$(timeout 20 "$runner" "$path" 2>&1 >/dev/null <"$input")
  else
    err=$(timeout 20 "$runner" 2>&1 >/dev/null <"$input")
  fi
  got=$?
  lines=$(printf '%s\n' "$err" | wc -l)
  if [ "$got" != "$code" ] || [ "$lines" != 1 ] || [[ $err != "$want"* ]]; then
    echo "FAILED: $script"
    echo "  wanted exit $code and one line starting: $want"
    echo "  got exit $got and: $err"
    failures=$((failures + 1))
  fi
done <"$table"
rm -rf "$work"
echo "$row bad scripts, $failures failed"
[ "$failures" -eq 0 ] && [ "$row" -gt 0 ]
