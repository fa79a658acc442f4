#!/usr/bin/env bash
# Runs one fuzz harness: run-harness.sh BINARY NAME WORK_FOLDER SECONDS
# New inputs go to WORK_FOLDER/NAME/corpus (the seeds in fuzzers/corpus/NAME stay as they are); a finding is
# written to WORK_FOLDER/NAME/ and the script fails.
set -euo pipefail
binary="$1" name="$2" work="$3/$2" seconds="$4"
seeds="$(cd "$(dirname "$0")" && pwd)/corpus/$name"
mkdir -p "$work/corpus"
rm -f "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$seeds"
