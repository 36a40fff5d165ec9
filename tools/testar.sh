#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once
# normally (game, tools, widget tests, benchmarks built) and once with
# AddressSanitizer and UndefinedBehaviorSanitizer on the core and the CLI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencias.sh
export QT_QPA_PLATFORM=offscreen

# Line tables only (-g1): backtraces and sanitizer reports keep their files
# and lines, and the two builds compile and link markedly faster than with
# full debug information. The GoogleTest programs compile as unity batches.
rapido=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DQUADRELA_UNITY=ON)

cmake -S . -B build -G Ninja "${rapido[@]}"
cmake --build build
# The normal tests mostly wait (timers of the widget tests, packaging), so
# they run while the sanitizer build compiles; their report follows it.
( ctest --test-dir build --output-on-failure -j2 > build/ctest.log 2>&1; echo $? > build/ctest.rc ) &
testes=$!

# -O1, as the sanitizers' own documentation suggests: reports stay exact and
# the instrumented code compiles a good deal faster than at -O2.
cmake -S . -B build-asan -G Ninja "${rapido[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DQUADRELA_SANITIZE=ON \
      -DQUADRELA_UI=OFF -DQUADRELA_BENCH=OFF -DQUADRELA_GAMEDATA=OFF
cmake --build build-asan || { wait "$testes"; exit 1; }
wait "$testes"
cat build/ctest.log
[ "$(cat build/ctest.rc)" = 0 ]
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2

# The build must not change tracked files.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git diff --exit-code --stat
fi
