#!/bin/sh
# Builds the data file fuzzer (clang, libFuzzer, ASan, UBSan) in build-fuzz/
# and runs it for N seconds (default 60) from the seed corpus in fuzz/corpus.
# Exits non-zero on any finding: a crash, a sanitizer report, a leak, an input
# slower than 10 s, or an allocation of 2 MiB or more (nothing may allocate
# much beyond the 1 MiB bounds of a data file and of a decoded pass). The
# input that caused it is left in build-fuzz/artifacts/.
set -eu

seconds=${1:-60}
case "$seconds" in
'' | *[!0-9]*)
    echo "usage: $0 [seconds]" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CXX=clang++ cmake -S "$root" -B "$build" -DZQ614_FUZZ=ON -DZQ614_SANITIZE=ON -DZQ614_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target data_file_fuzzer

# New inputs go to a working corpus in the build folder; the seeds stay as
# they are.
mkdir -p "$build/fuzz-corpus" "$build/artifacts"
exec "$build/fuzz/data_file_fuzzer" \
    -max_total_time="$seconds" \
    -max_len=16384 \
    -timeout=10 \
    -rss_limit_mb=512 \
    -malloc_limit_mb=2 \
    -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" \
    "$build/fuzz-corpus" "$root/fuzz/corpus"
