#!/usr/bin/env bash
# Takes the README's screenshots of the main window with a channel table
# typed in, in English and in Chinese, of the grid's context menu, and of the
# print preview, from a real window on a virtual X display. The typed table
# is saved as docs/screenshot-channels.dat, which docs/web-screenshots.mjs
# opens for the page's screenshots, so that both show the same data.
#   docs/screenshots.sh [path/to/zq614-gui]     (default: build/src/app/zq614-gui)
# Needs Xvfb, xdotool and ImageMagick; draws the title bar when openbox is
# installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
gui="${1:-$root/build/src/app/zq614-gui}"
out="$root/docs"
cli="$(dirname "$gui")/../cli/zq614"
work="$(mktemp -d)"

display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
sleep 1
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

# Starts the window with a new document; its process in $gui_pid.
start_window() {
  ZQ614_PORTS= "$gui" >/dev/null 2>&1 &
  gui_pid=$!
  pids+=($gui_pid)
  window=""
  for _ in $(seq 50); do
    window="$(xdotool search --name 'FileName' 2>/dev/null | head -1)" && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "screenshots.sh: the window did not appear" >&2; exit 1; }
  xdotool windowmove --sync "$window" 40 40 windowactivate --sync "$window"
  sleep 1
}

# The window with the frame that the window manager draws around it, and the
# menus that stand over it (taken from the screen).
shoot() { import -window "$window" -frame -screen "$1"; }

keys() { xdotool key --delay 40 "$@"; }
language() { # c or e: Setup > Language > Chinese or English
  keys alt+s l "$1"
  sleep 1
}

# A channel table typed into the grid in English, as a user does: a click on
# channel 1's "Rx Freq", then the keyboard. Each list choice is typed (the
# list finds the item) after a pause, so that it starts a new search.
start_window
language e
eval "$(xdotool getwindowgeometry --shell "$window")"
# The grid's first row in the window, from its design (see tests/e2e).
xdotool mousemove --window "$window" 118 $((HEIGHT - 25 - 537 + 144 + 24 + 1 + 20 + 10)) click 1
sleep 0.3
choose() { # - keeps the item shown
  keys Return
  [ "$1" = "-" ] || { sleep 0.5; xdotool type --delay 40 "$1"; }
  keys Return
}
channel() { # Rx Tx (none: receive only) Dec. Enc. "TX Power" W/N "Scan Add" BCL
  xdotool type --delay 30 "$1"
  keys Return
  if [ "$2" = none ]; then keys period BackSpace Return; else xdotool type --delay 30 "$2" && keys Return; fi
  choose "$3"
  if [ "$2" = none ]; then keys Right; else choose "$4"; fi
  choose "$5"; choose "$6"; choose "$7"; choose "$8"
  sleep 0.2
}
channel 439.125 439.125 67.0 67.0 - - - -
channel 442.325 447.325 - 100.0 - - - Carrier
channel 446.00625 446.00625 D023N D023N Low Narrow - QT
channel 446.09375 none - - Low Narrow No -
channel 462.5625 467.5625 88.5 88.5 - Narrow - QT
channel 435.3 435.3 - - Low - No -

shoot "$out/main-window-en.png"

# The context menu on channels 1 and 2, chosen by a click on their numbers.
row1=$((HEIGHT - 25 - 537 + 144 + 24 + 1 + 20 + 10))
xdotool mousemove --window "$window" 50 "$row1" click 1
xdotool keydown shift mousemove --window "$window" 50 $((row1 + 20)) click 1 keyup shift
xdotool mousemove --window "$window" 250 $((row1 + 20)) click 3
sleep 1
shoot "$out/context-menu.png"
keys Escape
sleep 0.5
language c
shoot "$out/main-window-zh.png"
# File > Save As: the file name box has the focus.
keys ctrl+shift+s
sleep 1.5
xdotool type --delay 20 "$work/Untitled.dat"
keys Return
sleep 1
[ -s "$work/Untitled.dat" ] || { echo "screenshots.sh: the table was not saved" >&2; exit 1; }
cp "$work/Untitled.dat" "$out/screenshot-channels.dat"
kill "$gui_pid"
wait "$gui_pid" 2>/dev/null || true

start_window
language e

# The print preview of channels imported from a CSV file, which the
# command-line tool makes from the rows of the test file this radio takes.
"$cli" import-csv "$root/tests/files/data/chirp_export.csv" --skip-invalid \
  -o "$work/radio.dat" 2>/dev/null
"$cli" export-csv "$work/radio.dat" -o "$work/channels.csv"
xdotool key --window "$window" alt+f
sleep 0.5
xdotool key i
sleep 1.5
xdotool type --delay 20 "$work/channels.csv"
xdotool key Return
sleep 1
xdotool key --window "$window" alt+f
sleep 0.5
xdotool key v
sleep 2
window="$(xdotool search --name 'Print Preview' | head -1)"
[ -n "$window" ] || { echo "screenshots.sh: the print preview did not appear" >&2; exit 1; }
shoot "$out/print-preview.png"
echo "wrote $out/main-window-zh.png, $out/main-window-en.png, $out/context-menu.png," \
  "$out/print-preview.png and $out/screenshot-channels.dat"
