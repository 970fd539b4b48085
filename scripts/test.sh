#!/usr/bin/env bash
# Builds the library and every test, and runs them with CTest.
# KAVO_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer instead.
# KAVO_TSAN=1 builds with ThreadSanitizer and runs only the concurrency tests (CTest label
# "concurrency"); reports from inside the engine's own uninstrumented code are suppressed by
# scripts/tsan.supp, anything else fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
jobs=$(nproc)
targets=()
labels=()
if [ "${KAVO_SANITIZE:-0}" = 1 ]; then
  build=$root/build/asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKAVO_SANITIZE=ON)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
elif [ "${KAVO_TSAN:-0}" = 1 ]; then
  build=$root/build/tsan
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_TSAN=ON)
  targets=(--target kavo_concurrency_tests)
  labels=(-L concurrency)
  export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp}
else
  build=$root/build/test
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S "$root" -B "$build" "${flags[@]}" -DKAVO_WERROR=ON
cmake --build "$build" -j "$jobs" "${targets[@]}"
ctest --test-dir "$build" -j "$jobs" --output-on-failure "${labels[@]}"
