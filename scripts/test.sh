#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs every test headless.
# Pass a CTest label to run a subset: ./scripts/test.sh -L unit
# The tests run on the Debug tree with assertions; the optimised tree, benchmarks included, is
# built too, so that a build that only fails with optimisation cannot land.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
./scripts/build-release.sh
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
    echo "Formatting differs from .clang-format: run scripts/format.sh" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error "$@"
