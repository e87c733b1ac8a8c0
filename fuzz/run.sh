#!/bin/sh
# Builds the file-reader fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, and runs one of them.
#   fuzz/run.sh score|creditor|csv|plan|settings|dispute|history|sealed|backup [seconds] [extra libFuzzer options...]
# Build output goes to build-fuzz/; the growing corpus to build-fuzz/corpus/<target>,
# seeded by make_corpus.py; crashes to build-fuzz/crashes/<target>.
set -eu

target=${1:?usage: fuzz/run.sh score|creditor|csv|plan|settings|dispute|history|sealed|backup [seconds] [libFuzzer options...]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#

case $target in
score | creditor | csv | plan | settings | dispute | history | sealed | backup) ;;
*) echo "unknown target: $target" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
"$root/scripts/deps" --fuzz
mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/seeds"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${CXX:-clang++-14}" -DTALLIVANT_LOGIC_ONLY=ON \
    -DTALLIVANT_SANITIZE=ON -DTALLIVANT_FUZZ=ON -DTALLIVANT_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target"
binary=$build/fuzz/fuzz_$target

python3 "$root/fuzz/make_corpus.py" "$build/seeds"

# Inputs stay small by default: long strings cost time linear in their length
# and find nothing new, while every length escape fits in a few bytes. A later
# -max_len=... on the command line overrides this.
echo "running fuzz_$target for $seconds s"
"$binary" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=512 -max_len=4096 \
    -malloc_limit_mb=256 -artifact_prefix="$build/crashes/$target/" "$@" \
    "$build/corpus/$target" "$build/seeds/$target"
