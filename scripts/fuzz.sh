#!/usr/bin/env bash
# Builds the receive-path fuzzer with clang (libFuzzer, ASan, UBSan) in
# build-fuzz and runs it for a bounded time: FUZZ_SECONDS (default 60).
# Extra arguments go to the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON \
  -DVANTREL_BENCH=OFF >/dev/null
cmake --build "$dir" --target net_receive_fuzz -j "$(nproc)"

# Seeds: a few openings followed by a legal reply, a split reply, garbage,
# two messages at once and a message during our own turn.
corpus=$dir/corpus
mkdir -p "$corpus"
seed() { printf "$2" >"$corpus/$1"; }
seed reply '\x00\x00\x0c4344'
seed split '\x00\x00\x0243\x0144\x014'
seed garbage '\x05\x07\x0f4a\xff9\x0609994344'
seed two '\x02\x03\x0c1234\x044344'
seed ourturn '\x01\x09\x044344\x0c4333'
seed computer '\x02\x01\x844344\x044344'
seed game '\x00\x00\x48\x00\x48\x01\x48\x02\x48\x03\x49\x04\x0243\x4a\x05'

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$dir/fuzz/net_receive_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=512 -print_final_stats=1 -artifact_prefix="$dir/" \
  "$@" "$corpus"
