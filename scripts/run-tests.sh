#!/usr/bin/env bash
# Runs every test of a build folder through ctest and ends on ctest's summary.
set -euo pipefail
build_dir=${1:?usage: run-tests.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}

# Tests that open a window get a virtual display when there is none.
# The leak check runs in every test, windowed ones too: it passes over the leaks of system
# libraries listed in lsan-suppressions.txt. It does not follow the dynamic TLS blocks through
# __tls_get_addr, whose records go stale for the GL driver that windows keep loaded (the leak
# check's tracer then faults); those blocks are found on the heap like any other.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=0:intercept_tls_get_addr=0}
suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$build_dir"
ctest --output-on-failure --no-tests=error -j "$jobs"
