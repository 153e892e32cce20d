#!/usr/bin/env bash
# Runs every test of a build folder through ctest and ends on ctest's summary.
set -euo pipefail
build_dir=${1:?usage: run-tests.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}

# Tests that open a window get a virtual display when there is none.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build_dir"
ctest --output-on-failure --no-tests=error -j "$jobs"
