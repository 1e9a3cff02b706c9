#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, ASan, UBSan) in build-fuzz and runs
# each for a bounded time: the receive path of the move message, then the
# reader of game record files, each for half of FUZZ_SECONDS (default 60), so
# that the whole run takes what one fuzzer took before.
# Extra arguments go to both fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON \
  -DVANTREL_BENCH=OFF >/dev/null
cmake --build "$dir" --target net_receive_fuzz record_text_fuzz -j "$(nproc)"

total=${FUZZ_SECONDS:-60}
# libFuzzer reads -max_total_time=0 as "no limit".
first=$(( total / 2 > 0 ? total / 2 : 1 ))
second=$(( total - first > 0 ? total - first : 1 ))
seed() { mkdir -p "$(dirname "$1")"; printf "$2" >"$1"; }

# Seeds: a few openings followed by a legal reply, a split reply, garbage,
# two messages at once and a message during our own turn.
corpus=$dir/corpus
seed "$corpus/reply" '\x00\x00\x0c4344'
seed "$corpus/split" '\x00\x00\x0243\x0144\x014'
seed "$corpus/garbage" '\x05\x07\x0f4a\xff9\x0609994344'
seed "$corpus/two" '\x02\x03\x0c1234\x044344'
seed "$corpus/ourturn" '\x01\x09\x044344\x0c4333'
seed "$corpus/computer" '\x02\x01\x844344\x044344'
seed "$corpus/game" '\x00\x00\x48\x00\x48\x01\x48\x02\x48\x03\x49\x04\x0243\x4a\x05'

# Seeds of records: a saved game, every other way of writing moves with
# comments, CRLF and a byte order mark, escaped and unknown tags, and a file
# cut off inside a tag.
records=$dir/corpus-record
seed "$records/saved" '[Event "Vantrel game"]\n[Date "2026.12.17"]\n[White "Player"]\n[Black "Computer (master)"]\n[Level "master"]\n[HomeCornerRule "on"]\n[Result "*"]\n\n1. 43-44 57-55 2. 41-43-45 *\n'
seed "$records/forms" '\xef\xbb\xbf[Event "x"]\r\n\r\n1. 4344 {a {comment}\r\n1... 57-55 2.41-45 56-54 3. 21-23-25-45-47-67 1/2-1/2\r\n'
seed "$records/tags" '[White "A \\"B\\" \\\\ C"]\n[Round "3"]\n[Termination "home corner rule"]\n[Result "0-1"]\n\n43-44 57-55\n'
seed "$records/cut" '[Event "Vantrel game"]\n[White "Pla'
# Words of the format, for the record fuzzer to splice in.
cat >"$dir/record.dict" <<'DICT'
"[Event \""
"[Result \""
"[HomeCornerRule \"on\"]"
"\"]\x0a"
"\\\""
"\\\\"
"1-0"
"0-1"
"1/2-1/2"
"*"
"1."
"1..."
"{"
"}"
"43-44"
"4344"
"\xef\xbb\xbf"
"\x0d\x0a"
DICT

run() {
  local fuzzer=$1 seconds=$2 len=$3
  shift 3
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$dir/fuzz/$fuzzer" -max_total_time="$seconds" -max_len="$len" -print_final_stats=1 -artifact_prefix="$dir/" "$@"
}
run net_receive_fuzz "$first" 512 "${@}" "$corpus"
run record_text_fuzz "$second" 4096 -dict="$dir/record.dict" "${@}" "$records"
