#!/usr/bin/env bash
# Checks that two builds give the same outputs from the same inputs, after a change that must
# not change what a user sees or a file holds: settings files (new units, and a read through the
# simulator), show, show --json, diff, the record's PDF (its text, and its pages as pixels) and
# the program's screenshots.
#
#     ./scripts/same-output.sh OLD_BUILD NEW_BUILD [WORK_DIR]
#
# Each BUILD is a build tree with src/qorzul-cli, src/qorzul-sim and bench/program_screenshots
# built. Prints each difference and exits 1 when there is one.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 OLD_BUILD NEW_BUILD [WORK_DIR]" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
work=${3:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")

# Inputs: a new unit of each model and standard, and images of random bytes (any byte a file
# may hold, whatever the pages make of it), the same for both builds.
inputs=$work/inputs
mkdir -p "$inputs"
for model in 16VK 9VK; do
    for video in ntsc pal; do
        "$old/src/qorzul-cli" defaults --model "$model" --video "$video" \
            --clock 2026-03-04T05:06 -o "$inputs/new-$model-$video.txt" >/dev/null
    done
done
for seed in 1 2 3; do
    # Keep the model byte a unit can hold, so the pages and the record lay out a real unit.
    awk -v seed="$seed" 'BEGIN { srand(seed) }
        NR == 9 { print " " (seed % 2 ? 11 : 9) " "; next }
        { print " " int(rand() * 256) " " }' "$inputs/new-16VK-ntsc.txt" >"$inputs/random-$seed.txt"
done

outputs() {
    local build=$1 out=$2
    mkdir -p "$out"
    local cli=$build/src/qorzul-cli
    "$cli" defaults --clock 2026-03-04T05:06 -o "$out/defaults.txt" >/dev/null
    for f in "$inputs"/*.txt; do
        local name
        name=$(basename "$f" .txt)
        "$cli" show "$f" >"$out/$name.show" 2>&1 || true
        "$cli" show --json "$f" >"$out/$name.json" 2>&1 || true
        "$cli" check "$f" >"$out/$name.check" 2>&1 || true
        "$cli" diff "$inputs/new-16VK-ntsc.txt" "$f" >"$out/$name.diff" 2>&1 || true
        if "$cli" report --title "Same output" -o "$out/$name.pdf" "$f" >/dev/null 2>&1; then
            # The moment of printing shows in each page's header: it is left out.
            pdftotext -layout "$out/$name.pdf" - | sed 's/Printed [0-9: -]*$/Printed (when)/' \
                >"$out/$name.pdf.txt"
            pdftoppm -r 50 -png "$out/$name.pdf" "$out/$name-page"
            for page in "$out/$name"-page*.png; do
                mogrify -fill white -draw "rectangle 300,40 414,56" "$page"
            done
            rm "$out/$name.pdf" # its creation date differs from run to run
        fi
    done
    # A read through the simulator gives back the settings it started with.
    local sim_out=$out/sim.out
    "$build/src/qorzul-sim" --image "$inputs/random-1.txt" >"$sim_out" 2>/dev/null &
    local sim=$!
    for _ in $(seq 50); do [ -s "$sim_out" ] && break; sleep 0.1; done
    "$cli" read --port "$(head -1 "$sim_out")" -o "$out/read.txt" >/dev/null 2>&1 ||
        echo "the read failed" >"$out/read.txt"
    kill "$sim" 2>/dev/null || true
    wait "$sim" 2>/dev/null || true
    rm -f "$sim_out"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/program_screenshots" "$out/shots" \
        >/dev/null 2>&1
    # The System tab shows the computer's clock as it runs.
    mogrify -fill white -draw "rectangle 150,205 450,225" "$out/shots/tab-system.png"
}

outputs "$old" "$work/old"
outputs "$new" "$work/new"
# Images are compared by their pixels, everything else byte for byte.
differ=0
if ! diff -r -x '*.png' "$work/old" "$work/new"; then
    differ=1
fi
while IFS= read -r -d '' image; do
    other=$work/new/${image#"$work/old/"}
    if [ ! -f "$other" ]; then
        echo "Only in the old outputs: $image"
        differ=1
    elif ! pixels=$(compare -metric AE "$image" "$other" null: 2>&1) || [ "$pixels" != 0 ]; then
        echo "Images differ ($pixels pixels): $image $other"
        differ=1
    fi
done < <(find "$work/old" -name '*.png' -print0)
if [ "$(find "$work/old" -name '*.png' | wc -l)" != "$(find "$work/new" -name '*.png' | wc -l)" ]; then
    echo "The new build made another number of images."
    differ=1
fi
if [ $differ = 0 ]; then
    echo "Same outputs: $(find "$work/old" -type f | wc -l) files ($work)."
else
    echo "The outputs differ (above; both sets in $work)." >&2
    exit 1
fi
