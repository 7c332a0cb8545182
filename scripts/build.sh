#!/usr/bin/env bash
# Installs what is missing and builds everything into build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORZUL_WERROR=ON >/dev/null
cmake --build build
