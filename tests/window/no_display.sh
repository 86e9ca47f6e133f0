#!/bin/sh
# Without a display the game says so in one line, tells how to run without one, and exits 1.
#   no_display.sh CREASE
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$1" --prefs "$(dirname "$err")/crease-no-display.db" --log /dev/null >/dev/null 2>"$err"
status=$?
lines=$(wc -l <"$err")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "no display" "$err" ||
   ! grep -q -- "--headless" "$err"; then
  echo "expected one line about the missing display and exit 1; got exit $status and:" >&2
  cat "$err" >&2
  exit 1
fi
