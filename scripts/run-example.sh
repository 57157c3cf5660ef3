#!/usr/bin/env bash
# The main job: builds the libraries and the emulated host, then runs the scenarios under
# examples/ (or the one given): the host loads the libraries, runs commands, opens the drawing
# written by hand in its own format, writes its picture and saves it, builds the tee assembly
# of two plates and writes its model, STEP file and pictures (into build/stage/Work/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# A fresh build folder gets the libraries and the host alone; one configured before (with the
# tests, say) keeps its options, so the main job does not turn the tests off.
if [ -f "$build/CMakeCache.txt" ]; then
  "$root/scripts/build.sh"
else
  "$root/scripts/build.sh" -DSEAMLINE_BUILD_TESTS=OFF -DSEAMLINE_BUILD_BENCHMARKS=OFF
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if (($#)); then
  scenarios=("$@")
else
  scenarios=("$root"/examples/*.scenario)
fi
for scenario in "${scenarios[@]}"; do
  echo "== $(basename "$scenario")"
  "$build/platform/tools/veltra-host" --stage "$build/stage" "$scenario"
done
# The drawing saved again is the file that was opened.
if [ -f "$build/stage/Work/rama.vcd" ]; then
  cmp "$root/examples/rama.vcd" "$build/stage/Work/rama.vcd"
  echo "rama.vcd saved again equals the opened file; its picture: $build/stage/Work/rama.svg, rama.png"
fi
# The drawing of the soldered joint opened again is the drawing that was saved.
if [ -f "$build/stage/Work/other-joints-reopened.vcd" ]; then
  cmp "$build/stage/Work/other-joints.vcd" "$build/stage/Work/other-joints-reopened.vcd"
  echo "other-joints.vcd opened again equals the saved drawing; its picture: $build/stage/Work/other-joints.svg, .png"
fi
# Every text of the windows pictured fits its widget (scenarios chosen by name may picture none).
none_ok=OFF
if (($#)); then none_ok=ON; fi
cmake -DWORK="$build/stage/Work" -DNONE_OK="$none_ok" -P "$root/cmake/WindowTextsCheck.cmake"
# The scenarios left the staged data as the build made it.
cmake -DDATA_ROOT="$build/stage/Libs/Seamline/DataWeld" -DRECORDS="$build/shipped-data" \
  -P "$root/cmake/ShippedDataCheck.cmake"
