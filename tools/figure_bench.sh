#!/bin/sh
# Times the figure engines FENTOLA and WIRANDO on the designs of figure_bench_designs that
# tools/figure_bench_list.sh names, side by side for one or more program folders (for example a build
# before a change and one after): the processor time
# (user and system, which the machine's other work disturbs less than the time on the clock), best of
# RUNS runs (default 3), in milliseconds to a hundredth (tools/cpu_time, from the kernel's account of the
# finished run, in microseconds), with each time's multiple of the same engine's time on the first design
# (SAMPLE1).
# A run stopped after TIMEOUT seconds (default 60) counts as at least that long. DESIGNS, where set, names
# the designs to time instead of the list (its first the one each time is set against).
#   tools/figure_bench.sh BUILD_FOLDER PROGRAM_FOLDER [OTHER_PROGRAM_FOLDER]
# BUILD_FOLDER holds tools/figure_bench_designs (tests/design_kit, built with the tests) and
# tools/cpu_time; the samples and the custom data come from PROGRAM_FOLDER. Not a test: the times depend on the machine and its load.
set -eu
# shellcheck source=tools/figure_bench_list.sh
. "$(dirname "$0")/figure_bench_list.sh"
build=$(cd "$1" && pwd); shift
runs=${RUNS:-3}
limit=${TIMEOUT:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/figure_bench_designs" "$work/designs" "$1"
# The runs start in their design's folder: the program folders as absolute paths.
folders=
for p in "$@"; do folders="$folders $(cd "$p" && pwd)"; done
# shellcheck disable=SC2086
set -- $folders

# Best time in ms of the engine of program folder $1 named $2 on design folder $3.
best() {
    b=
    i=0
    while [ "$i" -lt "$runs" ]; do
        rm -rf "$work/run" && cp -r "$3" "$work/run"
        t=$(cd "$work/run" && "$build/tools/cpu_time" timeout "$limit" "$1/$2") || true
        if [ -z "$b" ] || awk "BEGIN { exit !($t < $b) }"; then b=$t; fi
        i=$((i + 1))
    done
    echo "$b"
}

n=0
for p in "$@"; do n=$((n + 1)); echo "[$n] $p"; done
printf '%-42s' design
n=0
for p in "$@"; do n=$((n + 1)); for e in FENTOLA WIRANDO; do printf ' %18s' "$e[$n]"; done; done
echo
first=
for d in ${DESIGNS:-$figure_bench_list}; do
    printf '%-42s' "$d"
    first=${first:-$d}
    k=0
    for p in "$@"; do
        for e in FENTOLA WIRANDO; do
            t=$(best "$p" "$e" "$work/designs/$d")
            k=$((k + 1))
            if [ "$d" = "$first" ]; then eval "base$k=$t"; fi
            eval "b=\$base$k"
            printf ' %9.2f ms %5s' "$t" "$(awk "BEGIN { printf \"x%.1f\", $t / ($b > 0 ? $b : 1) }")"
        done
    done
    echo
done
