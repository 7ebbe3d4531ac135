#!/usr/bin/env bash
# Takes the README's screenshots of the main window, in Chinese and in
# English, and of the print preview, from a real window on a virtual X display.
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

ZQ614_PORTS= "$gui" >/dev/null 2>&1 &
pids+=($!)
window=""
for _ in $(seq 50); do
  window="$(xdotool search --name 'FileName' 2>/dev/null | head -1)" && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "screenshots.sh: the window did not appear" >&2; exit 1; }
xdotool windowmove --sync "$window" 40 40 windowactivate --sync "$window"
sleep 1

# The window with the frame that the window manager draws around it.
shoot() { import -window "$window" -frame "$1"; }

shoot "$out/main-window-zh.png"
xdotool key --window "$window" alt+s
sleep 0.5
xdotool key l
sleep 0.5
xdotool key e
sleep 1
shoot "$out/main-window-en.png"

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
echo "wrote $out/main-window-zh.png, $out/main-window-en.png and $out/print-preview.png"
