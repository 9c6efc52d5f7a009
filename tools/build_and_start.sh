#!/usr/bin/env bash
# Set-up command (1): install what is missing, build, and start the windowed program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOVA_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -x build/bin/KOVA_WIN ]; then
  exec build/bin/KOVA_WIN "$@"
fi
echo "Programs in the program folder build/bin:"
ls -1 build/bin
