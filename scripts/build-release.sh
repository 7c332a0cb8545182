#!/usr/bin/env bash
# Installs what is missing and builds the optimised tree in build-release/ (warnings are
# errors): everything with the tests and benchmarks, or only the targets named.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORZUL_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build-release --target "$@"
else
    cmake --build build-release --target all benchmarks
fi
