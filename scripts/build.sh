#!/bin/sh
# Configures and builds one preset: "default" (build/) or "asan" (build-asan/).
set -eu
cd "$(dirname "$0")/.."
preset=${1:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -- -j"$(nproc)"
