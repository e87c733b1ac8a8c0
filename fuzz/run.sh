#!/bin/sh
# Builds the file-reader fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, and runs one of them.
#   fuzz/run.sh score|creditor [seconds] [extra libFuzzer options...]
# Build output goes to build-fuzz/; the growing corpus to build-fuzz/corpus/<target>,
# seeded by make_corpus.py; crashes to build-fuzz/crashes/<target>.
set -eu

target=${1:?usage: fuzz/run.sh score|creditor [seconds] [libFuzzer options...]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#

case $target in
score) fuzzer=ScoreFileFuzz; sources="monitor/logic/ScoreFileFormat.cpp" ;;
creditor) fuzzer=CreditorFileFuzz; sources="creditors/logic/CreditorFileFormat.cpp" ;;
*) echo "unknown target: $target" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
CXX=${CXX:-clang++-14}
mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/seeds"

core="platform/core/ArchiveReader.cpp platform/core/ArchiveWriter.cpp \
platform/core/FileError.cpp platform/core/TextConversion.cpp platform/core/Windows1252.cpp"

binary=$build/$fuzzer
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -ffp-contract=off -Wall -Wextra -Werror
 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I$root"
# shellcheck disable=SC2086
(cd "$root" && $CXX $flags -o "$binary" "fuzz/$fuzzer.cpp" $sources $core)

python3 "$root/fuzz/make_corpus.py" "$build/seeds"

# Inputs stay small by default: long strings cost time linear in their length
# and find nothing new, while every length escape fits in a few bytes. A later
# -max_len=... on the command line overrides this.
echo "running $fuzzer for $seconds s"
"$binary" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=512 -max_len=4096 \
    -malloc_limit_mb=256 -artifact_prefix="$build/crashes/$target/" "$@" \
    "$build/corpus/$target" "$build/seeds/$target"
