#!/usr/bin/env bash
# Makes demo-radio.dat, the memory the virtual radio of ./run --demo starts
# with: the channels of channels.csv and a two-line embedded message.
#   src/sim/demo/make-demo-radio.sh [path/to/zq614]   (default: build/src/cli/zq614)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zq614="${1:-$here/../../../build/src/cli/zq614}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$zq614" import-csv "$here/channels.csv" -o "$work/channels.dat"
"$zq614" decode "$work/channels.dat" -o "$work/image.bin"
# Each message line is 32 bytes, at 0x300 and 0x320: the text, then 0xFF.
line() {
  printf '%s' "$1"
  head -c $((32 - ${#1})) /dev/zero | tr '\0' '\377'
}
{ line "ZQ-614 VIRTUAL RADIO"; line "DEMO: CHANNELS 1-8"; } |
  dd of="$work/image.bin" bs=1 seek=$((0x300)) conv=notrunc status=none
"$zq614" encode "$work/image.bin" -o "$here/demo-radio.dat"
