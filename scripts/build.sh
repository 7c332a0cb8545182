#!/usr/bin/env bash
# Installs what is missing and builds into build/ (warnings are errors): everything, or only
# the targets named (./scripts/build.sh qorzul qorzul-sim).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORZUL_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build --target "$@"
else
    cmake --build build
fi
