#!/bin/sh
# Builds the skin fuzz targets with clang, AddressSanitizer and libFuzzer into
# build-fuzz/ and runs each for a bounded time (FUZZ_SECONDS, default 60).
# Exit status is non-zero when a target finds a crash or a leak.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
flags="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVO_FUZZ=ON \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target skin_ini_fuzz skin_package_fuzz
for target in ini package; do
    corpus="$build/fuzz/corpus-$target"
    mkdir -p "$corpus"
    cp "$here/seeds/$target"/* "$corpus/"
    [ "$target" = ini ] && cp "$here/../golden-skin.ini" "$corpus/"
    echo "fuzzing skin_${target}_fuzz for ${seconds}s"
    "$build/fuzz/skin_${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
        -artifact_prefix="$build/fuzz/$target-" "$corpus"
done
