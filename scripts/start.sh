#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with a simulated unit on Com1:
# qorzul-sim serves a pseudo-terminal and QORZUL_COM1 points the program's Com1 at it.
# Pick "Com1" in the Mode dialog, press OK, then use &Upload and &Download at once.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-release.sh qorzul qorzul-sim qorzul-cli

bin=build-release/src
runtime=$(mktemp -d "${TMPDIR:-/tmp}/qorzul.XXXXXX")
link="$runtime/com1"
unit="$runtime/unit.txt"

# The simulated unit keeps what the program writes into it in unit.txt while it runs. It answers
# like a unit: at 1200 baud, 200 ms after each request, with 20 characters more than are read.
# QORZUL_SIM_OPTIONS replaces those options (an empty value: answers at once).
read -r -a sim_options <<<"${QORZUL_SIM_OPTIONS---line-rate --answer-delay 200 --extra 20}"
"$bin/qorzul-sim" --link "$link" --save "$unit" "${sim_options[@]}" >"$runtime/sim.log" 2>&1 &
sim=$!
cleanup() {
    kill "$sim" 2>/dev/null || true
    wait "$sim" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    [ -e "$link" ] && break
    sleep 0.1
done
if [ ! -e "$link" ]; then
    echo "The simulated unit did not start:" >&2
    cat "$runtime/sim.log" >&2
    exit 1
fi
echo "Simulated unit on $link (its log: $runtime/sim.log)."
echo "Choose Com1 in the Mode dialog and press OK."

export QORZUL_COM1="$link"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is set: starting under Xvfb, where the window cannot be seen." >&2
    echo "Run this from a desktop session to use the program." >&2
    xvfb-run -a "$bin/qorzul"
else
    "$bin/qorzul"
fi
