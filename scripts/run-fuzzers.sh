#!/usr/bin/env bash
# Runs every fuzzer for a fixed time, side by side, each starting from its
# committed corpus (seeds and regression inputs, all replayed first). New
# inputs go to a scratch folder, never into the repository; any finding
# fails the run. Each fuzzer's report is printed whole once all have ended.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
fuzzers=(resulttext_fuzzer events_fuzzer valuereader_fuzzer)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT

for fuzzer in "${fuzzers[@]}"; do
    corpus=$here/fuzz/corpus/${fuzzer%_fuzzer}
    mkdir -p "$work/$fuzzer/new" "$work/$fuzzer/found"
    echo "== $fuzzer, $seconds s from $(ls "$corpus" | wc -l) committed inputs"
    # -max_total_time ends the run; the second deadline only guards a hang
    # that keeps libFuzzer from looking at its clock.
    timeout --kill-after=30 $((seconds + 300)) \
        "$build/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -artifact_prefix="$work/$fuzzer/found/" "$work/$fuzzer/new" "$corpus" \
        >"$work/$fuzzer/log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!fuzzers[@]}"; do
    fuzzer=${fuzzers[$i]}
    wait "${pids[$i]}"
    status=$?
    echo "== $fuzzer"
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)' \
        "$work/$fuzzer/log"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/$fuzzer/log" >&2
        echo "$fuzzer found a fault (status $status); the input:" >&2
        for found in "$work/$fuzzer/found"/*; do
            [ -e "$found" ] && od -c "$found" | head -20 >&2
        done
        failed=1
    fi
done
exit "$failed"
