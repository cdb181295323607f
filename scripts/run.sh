#!/usr/bin/env bash
# Installs what is missing, builds Relaymo Manager and starts it. Only the program, its manuals and the product
# stand-in are built, neither tests nor benchmarks, so that a first start takes no longer than it must.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RYM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRYM_BUILD_TESTS=OFF -DRYM_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target RYManager relaymo-standin rym_documents
exec "$build/RYManager.app/Contents/MacOS/RYManager" "$@"
