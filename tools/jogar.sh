#!/usr/bin/env bash
# Installs what is missing, builds the game with its default world and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quadrela quadrela-cli quadrela-mundo $( [ -d tools/arte ] && echo quadrela-arte-gerada )
exec ./build/bin/quadrela "$@"
