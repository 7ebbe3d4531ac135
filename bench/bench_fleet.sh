#!/usr/bin/env bash
# One fleet round against K virtual radios on K pseudo-terminals, each
# answering as slowly as a 9600-baud line, beside the same round against one
# radio: a round of K cables should take no longer than one radio (the line
# is the limit, not the program). Every radio differs from the programming,
# so each unit reads, writes and verifies.
#
#   bench/bench_fleet.sh BUILD_DIR [RUNS]   (default 3 runs of each K; the median counts)
set -euo pipefail
build=${1:?usage: bench_fleet.sh BUILD_DIR [RUNS]}
runs=${2:-3}
zq614=$(cd "$build" && pwd)/src/cli/zq614
work=$(mktemp -d)
trap 'pkill -INT -f "simulate --link $work/" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$zq614" new -o radio.dat
# The programming: the new document with channel 1 programmed.
printf 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\n1,,446.006250,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,,,,\n' > plan.csv
"$zq614" import-csv plan.csv -o plan.dat --into radio.dat > /dev/null

round_seconds() { # K
    local k=$1 ports=() i
    for ((i = 1; i <= k; i++)); do
        "$zq614" simulate --link "$work/r$i" --image radio.dat --baud-emulate > /dev/null 2>&1 &
        ports+=(--port "r$i")
    done
    for ((i = 1; i <= k; i++)); do
        while [ ! -e "$work/r$i" ]; do sleep 0.05; done
    done
    local start end
    start=$(date +%s.%N)
    "$zq614" fleet plan.dat "${ports[@]}" --count "$k" --log "round$k.csv" < /dev/null > out.txt
    end=$(date +%s.%N)
    tail -n 1 out.txt >&2
    pkill -INT -f "simulate --link $work/" || true
    wait 2> /dev/null || true
    rm -f "round$k.csv"
    echo "$end - $start" | bc -l
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A seconds
for k in 1 2 4; do
    seconds[$k]=$(for ((r = 0; r < runs; r++)); do round_seconds "$k"; done | median)
    printf 'K=%d: a round takes %.2f s\n' "$k" "${seconds[$k]}"
done
for k in 2 4; do
    printf 'K=%d against one radio: ratio %.2f\n' "$k" "$(echo "${seconds[$k]} / ${seconds[1]}" | bc -l)"
done
