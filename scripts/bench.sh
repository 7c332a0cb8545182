#!/usr/bin/env bash
# Builds an optimised tree in build-release/ and runs the benchmarks; each prints its figures.
# ./scripts/bench.sh [startup|camera|transfer|site|site_keep]...   (default: all five)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORZUL_WERROR=ON >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
which=("$@")
[ ${#which[@]} -gt 0 ] || which=(startup camera transfer site site_keep)
for b in "${which[@]}"; do
    case "$b" in
    startup)
        cmake --build build-release --target startup_bench qorzul minimal_window
        build-release/bench/startup_bench 21 ;;
    camera)
        cmake --build build-release --target camera_switch
        build-release/bench/camera_switch ;;
    transfer)
        cmake --build build-release --target transfer_bench qorzul-sim
        build-release/bench/transfer_bench ;;
    site)
        cmake --build build-release --target site_bench
        build-release/bench/site_bench ;;
    site_keep)
        cmake --build build-release --target site_keep_bench
        build-release/bench/site_keep_bench ;;
    *) echo "unknown benchmark: $b" >&2; exit 2 ;;
    esac
done
