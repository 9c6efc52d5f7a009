#!/bin/sh
# Writes COUNT generated crowded designs (tests/design_kit/generated_designs.h) from FIRST_SEED on (default
# 0), a folder each under OUT_FOLDER named by its seed (GEN_000123), and runs the engines ENGINES of a
# program folder in each (default ZUMELTO WIRANDO TOMBARI FENTOLA, the engines up to the figures), as
# tools/figure_runs.sh runs the bench: the clock fixed, every engine run even after one fails, its
# standard output and error kept as ENGINE.out and ENGINE.err, its exit code as a line of exit_codes; JOBS
# designs at once (default 3). OUT_FOLDER/designs.txt says what each design holds. Prints the designs
# where an engine did not end with exit code 0; tools/figure_audit --summary OUT_FOLDER counts what the
# figures hold.
#   tools/figure_generated_runs.sh BUILD_FOLDER PROGRAM_FOLDER OUT_FOLDER COUNT [FIRST_SEED]
# BUILD_FOLDER holds tools/figure_generated_designs (built with the tests); the samples and the custom data
# come from PROGRAM_FOLDER. OUT_FOLDER is emptied first. Not a test.
set -eu
build=$(cd "$1" && pwd)
program=$(cd "$2" && pwd)
out=$3
count=$4
first=${5:-0}
jobs=${JOBS:-3}
engines=${ENGINES:-ZUMELTO WIRANDO TOMBARI FENTOLA}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$build/tools/figure_generated_designs" "$out" "$program" "$count" "$first" >"$out/designs.txt"
"$(dirname "$0")/figure_run_engines.sh" "$program" "$out" "$jobs" $engines
