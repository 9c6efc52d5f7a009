#!/bin/sh
# Runs the engines named, in order, in every folder of OUT_FOLDER (a design each), JOBS folders at once, as
# tools/figure_runs.sh and tools/figure_generated_runs.sh run their designs: the clock fixed
# (SOURCE_DATE_EPOCH=1700000000), every engine run even after one fails, its standard output and error kept
# as ENGINE.out and ENGINE.err and its exit code as a line of exit_codes. Prints the designs where an
# engine did not end with exit code 0.
#   tools/figure_run_engines.sh PROGRAM_FOLDER OUT_FOLDER JOBS ENGINE...
set -eu
program=$1
out=$2
jobs=$3
shift 3
engines="$*"
export program engines
find "$out" -mindepth 1 -maxdepth 1 -type d | sort | xargs -P "$jobs" -I{} sh -c '
    cd "{}"
    for e in $engines; do
        c=0
        SOURCE_DATE_EPOCH=1700000000 "$program/$e" </dev/null >"$e.out" 2>"$e.err" || c=$?
        echo "$e $c" >>exit_codes
    done
'
# The designs with an engine that did not end with exit code 0.
for f in "$out"/*/exit_codes; do
    if grep -qv ' 0$' "$f"; then echo "$(basename "$(dirname "$f")"): $(grep -v ' 0$' "$f" | tr '\n' ' ')"; fi
done
