#!/usr/bin/env bash
# The main job: builds the libraries and the emulated host, then runs a scenario in which the
# host loads the libraries, runs commands and writes the drawing out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DSEAMLINE_BUILD_TESTS=OFF -DSEAMLINE_BUILD_BENCHMARKS=OFF
scenario="${1:-$root/examples/weld-designations.scenario}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
"$build/platform/tools/veltra-host" --stage "$build/stage" "$scenario"
