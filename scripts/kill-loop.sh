#!/usr/bin/env bash
# Kills the real game (kill -9) at random moments of a run that keeps saving, RUNS times (default 1000),
# checking after each kill that every data file reads and no coin was lost: scripts/kill-loop.sh [RUNS]
# ./test runs the same test a few dozen times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000}"
cmake --preset test >/dev/null
cmake --build --preset test --target reliability_tests noodle-runner -- -j"$(nproc)"
NOODLE_KILL_RUNS="$runs" ./build/test/tests/reliability_tests \
  --gtest_filter='ReliabilityTest.KilledAtRandomMoments*'
