#!/usr/bin/env bash
# Set-up command (2): install what is missing, build with the sanitizers, and run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_deps.sh
# A new warning fails the build.
# Debug information as line tables only: a sanitizer's report still names file and line, and the build
# takes less time.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKOVA_SANITIZE=ON -DKOVA_WERROR=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
