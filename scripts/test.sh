#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite through CTest.
# "scripts/test.sh asan" does the same in the AddressSanitizer + UBSan build.
# Exits non-zero on any failure.
set -eu
cd "$(dirname "$0")/.."
preset=${1:-default}
sh scripts/setup.sh
sh scripts/build.sh "$preset"
ctest --preset "$preset"
