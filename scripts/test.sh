#!/usr/bin/env bash
# Builds everything with the tests and runs them all once under a locale that writes decimals
# with a comma, so that a number conversion that depends on the locale fails; the scenarios of
# the main job run again in the environment's locale. The shipped-data check runs after them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DSEAMLINE_BUILD_TESTS=ON -DSEAMLINE_TEST_AREAS=
export QT_QPA_PLATFORM=offscreen
LC_ALL=ru_RU.UTF-8 ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
echo "The scenarios again in the environment's locale"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L scenario
