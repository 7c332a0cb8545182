#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs them, each for SECONDS
# (default 60): ./scripts/fuzz.sh [TARGET|all] [SECONDS]
# Targets: settings_file read_sequence sim_frames cli_arguments key_names site_file.
# Each starts from its committed seeds in fuzz/corpus/TARGET; what it learns is kept in
# build-fuzz/corpus/TARGET, an input that breaks it in build-fuzz/findings/TARGET/. Exits 1 when
# a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

all=(settings_file read_sequence sim_frames cli_arguments key_names site_file)
target=${1:-all}
seconds=${2:-60}
if [ "$target" = all ]; then
    targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $target "* ]]; then
    targets=("$target")
else
    echo "unknown fuzz target: $target (one of: ${all[*]}, all)" >&2
    exit 2
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
failed=()
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
    echo "== $t: $seconds s"
    # -timeout: one input taking 10 s is a hang (the read runs on a virtual clock, in no time).
    if ! "build-fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t/" \
        "build-fuzz/corpus/$t" "fuzz/corpus/$t" 2>"build-fuzz/$t.log"; then
        failed+=("$t")
        tail -n 60 "build-fuzz/$t.log" >&2
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE' \
        "build-fuzz/$t.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found inputs that break: ${failed[*]} (see build-fuzz/findings/)" >&2
    exit 1
fi
