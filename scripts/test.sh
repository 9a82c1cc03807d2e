#!/usr/bin/env bash
# Builds everything and runs every test: the normal build's tests, a short run of each fuzz
# target, then the tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# The windowed tests draw through Mesa's software renderer on a virtual display.
with_display() { if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi; }

"$root/scripts/setup.sh" "$root/build"
with_display ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

fuzz_seconds="${VELMORA_FUZZ_SECONDS:-15}"
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build-fuzz" -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF \
  -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
for fuzzer in "$root"/build-fuzz/fuzz/*/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  work="$(mktemp -d)"
  seeds=()
  [ -d "$root/fuzz/${name#fuzz_}/corpus" ] && seeds=("$root/fuzz/${name#fuzz_}/corpus")
  # JSON nested deep enough to overflow the stack without the reader's depth limit takes inputs of
  # tens of kilobytes; the other fuzzers keep libFuzzer's default length.
  flags=()
  [ "$name" = fuzz_json ] && flags=(-max_len=65536)
  echo "Fuzzing $name for ${fuzz_seconds}s"
  "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 "${flags[@]}" "$work" "${seeds[@]}" > "$work.log" 2>&1 ||
    { tail -n 40 "$work.log"; exit 1; }
  grep -E "^(Done|stat::number_of_executed_units)" "$work.log" || true
  rm -rf "$work" "$work.log"
done

"$root/scripts/setup.sh" "$root/build-sanitize" -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  with_display ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
