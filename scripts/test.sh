#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs every test headless.
# Pass a CTest label to run a subset: ./scripts/test.sh -L unit
# The tests run on the Debug tree with assertions; the optimised tree, benchmarks included, is
# built too, so that a build that only fails with optimisation cannot land.
#
# ./scripts/test.sh --sanitize [-L LABEL]: the same tests built with the address and
# undefined-behaviour sanitizers in build-sanitize/; the first report stops the test and fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

if [ "${1:-}" = --sanitize ]; then
    shift
    ./scripts/setup.sh
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQORZUL_WERROR=ON \
        -DQORZUL_SANITIZE=ON >/dev/null
    cmake --build build-sanitize
    # The programs the tests start (qorzul-sim, qorzul-cli) are sanitized too and inherit these.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$(nproc)" "$@"
    exit
fi

./scripts/build.sh
./scripts/build-release.sh
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
    echo "Formatting differs from .clang-format: run scripts/format.sh" >&2
    exit 1
fi
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" "$@"
