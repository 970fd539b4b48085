#!/usr/bin/env bash
# Builds every libFuzzer target in fuzz/ with clang, AddressSanitizer and UBSan, and runs each for
# a bounded time (KAVO_FUZZ_SECONDS, default 60) from its seed corpus fuzz/corpus/<name>/.
# Any crash, leak or sanitizer report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" clang libclang-rt-14-dev
seconds=${KAVO_FUZZ_SECONDS:-60}
build=$root/build/fuzz
shopt -s nullglob
targets=("$root"/fuzz/*.cpp)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_SANITIZE=ON \
  -DKAVO_BUILD_TESTS=OFF -DKAVO_BUILD_FUZZ=ON >/dev/null
fuzzers=()
for src in "${targets[@]}"; do fuzzers+=("fuzz_$(basename "$src" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target "${fuzzers[@]}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
for src in "${targets[@]}"; do
  name=$(basename "$src" .cpp)
  corpus=$build/corpus/$name
  mkdir -p "$corpus" "$build/artifacts/$name"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  echo "fuzzing $name for ${seconds}s"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name/" "$corpus" "${seeds[@]}" 2>&1 | tail -n 20
done
