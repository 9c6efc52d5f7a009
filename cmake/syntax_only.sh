#!/bin/sh
# Compiler launcher for a check that needs no object code: runs the compile command it is given with
# -fsyntax-only (the compiler then writes the dependency file but no object) and, when it passes,
# touches the object file the command names, so that make sees the check done and repeats it only when
# the source or a header it includes changes.
object=
previous=
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then
    object=$argument
  fi
  previous=$argument
done
"$@" -fsyntax-only || exit
if [ -n "$object" ]; then
  touch "$object"
fi
