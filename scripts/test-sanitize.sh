#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into its own
# folder (build-sanitize/ or $SANITIZE_BUILD_DIR), then runs the suite and the main job's
# scenarios under them. Any report fails the run: UndefinedBehaviorSanitizer stops at its first
# report, LeakSanitizer checks every program at its exit (the kernel library's own leaks are
# suppressed by scripts/lsan-suppressions.txt). Extra arguments go to ctest (e.g. -R Process).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
if ! command -v clang++ >/dev/null; then
  echo "The sanitizer build needs clang (Debian package clang)." >&2
  exit 1
fi
CC=clang CXX=clang++ BUILD_DIR="$build" "$root/scripts/build.sh" -DSEAMLINE_SANITIZE=ON \
  -DSEAMLINE_BUILD_TESTS=ON -DSEAMLINE_TEST_AREAS= -DSEAMLINE_BUILD_BENCHMARKS=OFF
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# Full stacks at every allocation: the suppressions name the kernel library's functions deep in them.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
for scenario in "$root"/examples/*.scenario; do
  echo "== $(basename "$scenario") under the sanitizers"
  "$build/platform/tools/veltra-host" --stage "$build/stage" "$scenario" >/dev/null
done
echo "The suite and the scenarios ran under the sanitizers without a report."
