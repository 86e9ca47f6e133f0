#!/usr/bin/env bash
# Fuzzes the stored-array readers for SECONDS seconds (default 60): ./fuzz.sh [SECONDS]
# Builds into build-fuzz/ with clang's libFuzzer, AddressSanitizer and UBSan.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: ./fuzz.sh [SECONDS]   (SECONDS is a whole number above 0; default 60)" >&2
    exit 2
fi

cxx="${CLANGXX:-clang++}"
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz.sh: $cxx not found; the fuzzer needs clang with libFuzzer (apt-get install clang)" >&2
    exit 1
fi

out="$root/build-fuzz"
mkdir -p "$out/corpus"
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Wall -Wextra -Wpedantic -I"$root" \
    "$root/fuzz/prefs_array_fuzz.cpp" \
    "$root/engine/core/Log.cpp" \
    "$root/engine/store/MemoryStore.cpp" \
    "$root/game/My_Scripts/PlayerPrefsX.cpp" \
    -o "$out/prefs_array_fuzz"

# Start from the values the game really stores, so mutations stay close to the format.
seed() { printf '%s' "$2" >"$out/corpus/$1"; }
seed int-empty 'AQ=='
seed int-one-two 'AQEAAAACAAAA'
seed string-empty 'Aw==|'
seed string-easy-hard 'AwQE|EASYHARD'
seed string-statuses 'AwAGAw==|PlayedWon'
seed string-non-ascii "$(printf 'AwECAg==|\xc3\xa9\xf0\x9f\x98\x80\xe6\x97\xa5\xe6\x9c\xac')"

cd "$out"
exec ./prefs_array_fuzz -max_total_time="$seconds" -max_len=4096 corpus
