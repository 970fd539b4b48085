#!/usr/bin/env bash
# Builds the library, installs it into build/demo/prefix, builds the demo host against that
# installed copy and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build=$root/build/demo
jobs=$(nproc)
cmake -S "$root" -B "$build/lib" -DCMAKE_BUILD_TYPE=Release -DKAVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build/lib" -j "$jobs" >/dev/null
cmake --install "$build/lib" --prefix "$build/prefix" >/dev/null
cmake -S "$root/examples" -B "$build/host" -DCMAKE_PREFIX_PATH="$build/prefix" >/dev/null
cmake --build "$build/host" -j "$jobs" >/dev/null
"$build/host/kavo_demo"
