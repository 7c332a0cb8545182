#!/usr/bin/env bash
# Installs what is missing, builds, and starts what the project has.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
echo "Built. The program and tools are in build/src/."
