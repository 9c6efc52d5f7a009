#!/bin/sh
# Runs the designs of figure_bench_designs and the three samples as shipped (their project files taken as
# the calculation pair, named SAMPLE1_PROJECT, ...) through all eight engines of a program folder, a
# folder each under OUT_FOLDER, to compare the figures of two builds (tools/figure_audit) or to replay
# them byte for byte (the engines write no folder's path into their files). The clock is fixed
# (SOURCE_DATE_EPOCH=1700000000); every engine runs even after one fails, its standard output and error
# kept as ENGINE.out and ENGINE.err and its exit code as a line of exit_codes. JOBS designs run at once
# (default 3). Prints the designs where an engine did not end with exit code 0.
#   tools/figure_runs.sh BUILD_FOLDER PROGRAM_FOLDER OUT_FOLDER
# BUILD_FOLDER holds tools/figure_bench_designs (built with the tests); the samples and the custom data
# come from PROGRAM_FOLDER. OUT_FOLDER is emptied first. Not a test.
set -eu
build=$(cd "$1" && pwd)
program=$(cd "$2" && pwd)
out=$3
jobs=${JOBS:-3}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$build/tools/figure_bench_designs" "$out" "$program"
for s in SAMPLE1 SAMPLE2 SAMPLE3; do
    mkdir "$out/${s}_PROJECT"
    cp "$program/samples/$s.MSJ" "$out/${s}_PROJECT/KOVAJKN.CAL"
    cp "$program/samples/$s.MBJ" "$out/${s}_PROJECT/KOVABLK.CAL"
    cp "$program/DUZ_DAT.CST" "$out/${s}_PROJECT/"
done
"$(dirname "$0")/figure_run_engines.sh" "$program" "$out" "$jobs" ZUMELTO WIRANDO TOMBARI FENTOLA HEMIRON SELUVOT DORIVEX QUESTAL
