#!/bin/sh
# Builds the fuzzers (clang, libFuzzer, ASan, UBSan) in build-fuzz/ and runs
# TARGET for SECONDS (default 60) from its seed corpus in fuzz/corpus/TARGET/;
# TARGET "all" runs every fuzzer in turn, SECONDS each.
#
#   fuzz/run-fuzz.sh clone_protocol 600
#   fuzz/run-fuzz.sh all 30
#
# Targets: data_file, csv, clipboard, clone_protocol. Exits non-zero on any
# finding: a crash, a broken invariant, a sanitizer report, a leak, an input
# slower than 10 s, or an allocation beyond the target's bound (the data file
# reader may not allocate much beyond the 1 MiB bounds of a data file and of a
# decoded pass). The input that caused it is left in build-fuzz/artifacts/.
set -eu

targets="data_file csv clipboard clone_protocol plan link"

usage() {
    echo "usage: $0 TARGET|all [SECONDS]   (targets: $targets)" >&2
    exit 2
}

[ $# -ge 1 ] || usage
target=$1
seconds=${2:-60}
case "$seconds" in
'' | *[!0-9]*) usage ;;
esac
if [ "$target" = all ]; then
    chosen=$targets
else
    case " $targets " in
    *" $target "*) chosen=$target ;;
    *) usage ;;
    esac
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -DZQ614_FUZZ=ON -DZQ614_SANITIZE=ON -DZQ614_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for name in $chosen; do
    cmake --build "$build" -j2 --target "${name}_fuzzer"
done

# The input bounds of each target: the longest input and the largest single
# allocation in MiB.
limits() {
    case "$1" in
    data_file) echo "16384 2" ;;
    csv) echo "16384 64" ;;
    clipboard) echo "8192 64" ;;
    clone_protocol) echo "8192 64" ;;
    plan) echo "65536 64" ;;
    link) echo "32768 64" ;;
    esac
}

# New inputs go to a working corpus in the build folder; the seeds stay as
# they are.
mkdir -p "$build/artifacts"
for name in $chosen; do
    set -- $(limits "$name")
    mkdir -p "$build/fuzz-corpus/$name"
    echo "== fuzzing $name for $seconds s"
    "$build/fuzz/${name}_fuzzer" \
        -max_total_time="$seconds" \
        -max_len="$1" \
        -timeout=10 \
        -rss_limit_mb=512 \
        -malloc_limit_mb="$2" \
        -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" \
        "$build/fuzz-corpus/$name" "$root/fuzz/corpus/$name"
done
