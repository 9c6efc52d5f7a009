#!/bin/sh
# Counts the instructions of the figure engines FENTOLA and WIRANDO on the designs of figure_bench_designs
# that tools/figure_bench_list.sh names, side by side for one or more program folders: one run each
# under valgrind's callgrind, in millions, with the clock fixed (SOURCE_DATE_EPOCH=1700000000), and for
# each folder after the first the multiple of the first folder's count. Unlike a time, the count hardly
# depends on the machine's load, so one run tells a change of a few per cent. JOBS runs at once (default
# 3); DESIGNS, where set, names the designs to count instead of the list.
#   tools/figure_instructions.sh BUILD_FOLDER PROGRAM_FOLDER [OTHER_PROGRAM_FOLDER...]
# BUILD_FOLDER holds tools/figure_bench_designs (built with the tests); the samples and the custom data
# come from PROGRAM_FOLDER. Each engine runs alone on its design's calculation files, as in
# tools/figure_bench.sh. Not a test.
set -eu
# shellcheck source=tools/figure_bench_list.sh
. "$(dirname "$0")/figure_bench_list.sh"
build=$(cd "$1" && pwd); shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/figure_bench_designs" "$work/designs" "$1" >/dev/null
designs=${DESIGNS:-$figure_bench_list}

n=0
for p in "$@"; do
    n=$((n + 1))
    echo "[$n] $(cd "$p" && pwd)"
    echo "$n $(cd "$p" && pwd)" >>"$work/folders"
done
# One line a run: design, folder number, engine, folder.
for d in $designs; do
    while read -r k p; do
        for e in FENTOLA WIRANDO; do echo "$d $k $e $p"; done
    done <"$work/folders"
done >"$work/runs"
export work
xargs -P "${JOBS:-3}" -L 1 sh -c '
    run=$work/run.$0.$1.$2
    cp -r "$work/designs/$0" "$run"
    cd "$run"
    SOURCE_DATE_EPOCH=1700000000 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$3/$2" \
        </dev/null >/dev/null 2>callgrind.err || true
    sed -n "s/^==[0-9]*== Collected : *\([0-9]*\).*/\1/p" callgrind.err >"$work/count.$0.$1.$2"
    cd / && rm -rf "$run"
' <"$work/runs"

printf '%-42s' design
while read -r k p; do printf ' %16s %16s' "FENTOLA[$k]" "WIRANDO[$k]"; done <"$work/folders"
echo
for d in $designs; do
    printf '%-42s' "$d"
    while read -r k p; do
        for e in FENTOLA WIRANDO; do
            c=$(cat "$work/count.$d.$k.$e")
            first=$(cat "$work/count.$d.1.$e")
            if [ -z "$c" ]; then
                printf ' %16s' "no count"
            elif [ "$k" = 1 ] || [ -z "$first" ]; then
                printf ' %14.1f M' "$(awk "BEGIN { print $c / 1e6 }")"
            else
                printf ' %8.1f M x%-4s' "$(awk "BEGIN { print $c / 1e6 }")" \
                    "$(awk "BEGIN { printf \"%.2f\", $c / ($first > 0 ? $first : 1) }")"
            fi
        done
    done <"$work/folders"
    echo
done
