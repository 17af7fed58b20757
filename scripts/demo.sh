#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database and opens a
# result form for a demo request in a real window.
# Usage: scripts/demo.sh [request-number] [host options...]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sorvane_install_deps
cmake --preset default
cmake --build --preset default -j "$(nproc)"
bin=build/bin
"$bin/sorvane-host" --setup
exec "$bin/sorvane-host" "$@"
