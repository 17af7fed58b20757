#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
# Usage: scripts/test.sh [preset]   (default preset: ci under CI, default otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sorvane_install_deps "${SORVANE_TEST_PACKAGES[@]}"

preset=${1:-${CI:+ci}}
preset=${preset:-default}
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"

log=$(mktemp)
set +e
ctest --preset "$preset" -j "$(nproc)" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
set -e
if grep -q "No tests were found" "$log"; then
  echo "test.sh: no test ran" >&2
  exit 1
fi
exit "$rc"
