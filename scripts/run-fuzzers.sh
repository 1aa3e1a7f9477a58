#!/usr/bin/env bash
# Runs each fuzzer for a fixed time, starting from its committed corpus
# (seeds and regression inputs, all replayed first). New inputs go to a
# scratch folder, never into the repository; any finding fails the run.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for fuzzer in resulttext_fuzzer events_fuzzer valuereader_fuzzer; do
    corpus=$here/fuzz/corpus/${fuzzer%_fuzzer}
    mkdir -p "$work/$fuzzer"
    echo "== $fuzzer, $seconds s from $(ls "$corpus" | wc -l) committed inputs"
    "$build/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -artifact_prefix="$work/" "$work/$fuzzer" "$corpus" >"$work/log" 2>&1
    status=$?
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^stat::(number_of_executed_units|peak_rss_mb)' "$work/log"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/log" >&2
        echo "$fuzzer found a fault (status $status); the input:" >&2
        for found in "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-*; do
            [ -e "$found" ] && od -c "$found" | head -20 >&2
        done
        exit 1
    fi
done
