#!/usr/bin/env bash
# Builds everything with the tests and runs them all.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DSEAMLINE_BUILD_TESTS=ON -DSEAMLINE_TEST_AREAS=
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
