#!/usr/bin/env bash
# The window program end to end, on a virtual X display, with the mouse and
# the keyboard as a user has them: reads a virtual radio through the menu and
# the clone dialog, types a receive frequency into channel 1 and chooses its
# decode tone in the grid, saves through the Save As dialog, writes the radio,
# quits, and checks the saved file and the radio's memory with zq614.
#   window_e2e.sh path/to/zq614-gui path/to/zq614
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

gui="$(realpath "$1")"
cli="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

readonly wait_seconds=20 # for any one step, on a slow shared machine
work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Says what failed and which of the program's windows were showing.
fail() {
  echo "window_e2e: $*" >&2
  local shown
  shown="$(xdotool search --onlyvisible --class zq614-gui getwindowname %@ 2>/dev/null)" || true
  [ -z "$shown" ] || echo "windows shown: ${shown//$'\n'/ | }" >&2
  exit 1
}

# Runs a test command every 0.1 s until it succeeds; fails after wait_seconds.
poll() {
  local what="$1"
  shift
  for ((tries = wait_seconds * 10; tries > 0; tries--)); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what"
}

# Waits for a visible window whose title matches the pattern; its id in $window.
wait_window() {
  window="$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null \
    | head -1)" || true
  [ -n "$window" ] || fail "no window '$1' appeared"
}

# The completion messages carry no title of their own, so they show the
# program's: a window of the program named just "ZQ-614". Its id in $window.
completion_window() {
  window="$(comm -12 <(xdotool search --onlyvisible --class zq614-gui 2>/dev/null | sort) \
    <(xdotool search --onlyvisible --name '^ZQ-614$' 2>/dev/null | sort) | head -1)"
  [ -n "$window" ]
}

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gui_ended() { ! kill -0 "$gui_pid" 2>/dev/null; }

# Keys go to the window that has the X input focus; there is no window
# manager to give it, so each window is given it before it is typed to.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null; }
keys() { xdotool key --delay 30 "$@"; }

# A virtual display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
poll "the virtual display did not start" test -s "$work/display"
export DISPLAY=":$(head -1 "$work/display")"

# A radio that holds channel 2, served on a pseudo-terminal that port 1 names.
cat >"$work/radio.csv" <<'EOF'
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,Power
2,RADIO,442.325000,+,5.000000,Tone,100.0,88.5,023,NN,FM,5.0W
EOF
"$cli" import-csv "$work/radio.csv" -o "$work/radio.dat"
"$cli" simulate --image "$work/radio.dat" --link "$work/radio" >/dev/null 2>&1 &
pids+=($!)
poll "the virtual radio did not start" test -e "$work/radio"

# The window starts in the work folder, where the file dialogs open, with a
# home of its own for its settings and backups, and without a desktop's
# platform theme, so that the file dialog is Qt's own. Under LeakSanitizer
# the system libraries' own leaks are not the program's.
mkdir "$work/home"
(cd "$work" && exec env -u QT_QPA_PLATFORMTHEME -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION \
  -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/home" QT_QPA_PLATFORM=xcb \
  ZQ614_PORTS="$work/radio" LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$gui" >"$work/gui.log" 2>&1) &
gui_pid=$!
pids+=($gui_pid)
wait_window 'FileName: Untitled\.dat'
main="$window"
focus "$main"

keys alt+s l e # Setup > Language > English: the dialogs' titles below are English

# Transfer > Read, OK in the clone dialog, OK on the completion message.
keys alt+t r
wait_window '^Read data from radio$'
focus "$window"
keys Return
poll "no completion message appeared" completion_window
focus "$window"
keys Return
wait_window 'FileName: ZQ-614\.dat'
focus "$main"

# The grid's cells, from the window's design (in pixels). The window opens
# at its least height, so the area below the bar is 537 high and ends at the
# 25 high status bar; the channel frame stands 144 down in it, the grid at
# 24, 24 in the frame within a border of 1, its header row and rows are 20
# high, the number column 35 wide, "Rx Freq" and "Tx Freq" 100 wide and the
# other columns 80.
eval "$(xdotool getwindowgeometry --shell "$main")"
rows_top=$((HEIGHT - 25 - 537 + 144 + 24 + 1 + 20))
cell_x() { echo $((8 + 24 + 1 + 35 + ($1 <= 2 ? ($1 - 1) * 100 + 50 : 200 + ($1 - 3) * 80 + 40))); }
cell_y() { echo $((rows_top + ($1 - 1) * 20 + 10)); }
click_cell() { xdotool mousemove --window "$main" "$(cell_x "$2")" "$(cell_y "$1")" click 1; }

click_cell 1 1 # channel 1, "Rx Freq": the frequency editor opens
xdotool type --delay 30 '439.125'
keys Return
click_cell 1 3 # "Dec.": the tone list opens on "None"
keys Down Return

# File > Save As: Qt's own file dialog in the work folder, its file name
# field with the focus. A name that begins like no file there, so that no
# completion pops up to take the Return.
keys ctrl+shift+s
wait_window '^Save As$'
focus "$window"
keys ctrl+a
xdotool type --delay 30 'e2e.dat'
keys Return
wait_window 'FileName: .*e2e\.dat'
focus "$main"

# Transfer > Write, OK, Write on the changes it shows first (the radio is
# read before anything is written), and OK on the completion message.
keys alt+t w
wait_window '^Write data to radio$'
focus "$window"
keys Return
wait_window '^Changes the write makes to the radio$'
focus "$window"
keys alt+w
poll "no completion message appeared" completion_window
focus "$window"
keys Return
poll "the clone dialog did not close after writing" no_window '^Write data to radio$'
focus "$main"

keys ctrl+q # File > Exit: the document is saved, so no question
poll "the window did not close" gui_ended
wait "$gui_pid" || fail "zq614-gui exited with status $?: $(cat "$work/gui.log")"

# What was typed and chosen, beside what was read from the radio.
channel1='{"ch": 1, "rx": "439.12500", "tx": "439.12500", "dec": "67.0", "enc": "None", "power": "High", "wn": "Wide", "scan": "Yes", "bcl": "Off"}'
channel2='{"ch": 2, "rx": "442.32500", "tx": "447.32500", "dec": "None", "enc": "100.0", '
saved="$("$cli" show --json "$work/e2e.dat")" || fail "the saved file does not open"
grep -qF "$channel1" <<<"$saved" || fail "channel 1 was not saved as edited (a missed click?): $saved"
grep -qF "$channel2" <<<"$saved" || fail "channel 2 read from the radio was not saved: $saved"

# The radio now holds what the window wrote.
"$cli" read --port "$work/radio" -o "$work/back.dat" 2>/dev/null
[ "$("$cli" show --json "$work/back.dat")" = "$saved" ] || fail "the radio does not hold the saved document"
echo "window_e2e: passed"
