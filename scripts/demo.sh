#!/usr/bin/env bash
# Installs what is missing, builds the host and the server library (not the
# tests and benchmarks), creates the demo database and opens a demo request
# in a real window as the demo technologist MT001, "LIM, GRACE ANN" of the
# demo database, so its saves and sign-offs carry a user.
#
# Usage: scripts/demo.sh [REQUEST | --list] [host options...]
#   scripts/demo.sh                  request 360002, a cut-off result with a reagent
#   scripts/demo.sh 350001           another demo request (database/README.md lists them)
#   scripts/demo.sh --list           the list of requests, to open one after another
#   scripts/demo.sh 350001 --clerk   host options after the request (sorvane-host --help)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
sorvane_install_deps

request=360002
if [ $# -gt 0 ] && [ "$1" = "--list" ]; then
  request=
  shift
elif [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  request=$1
  shift
fi

cmake --preset default
# The first build takes a few minutes (see README.md); later ones only what changed.
cmake --build --preset default -j "$(nproc)" --target sorvane-host report_templates
bin=build/bin
"$bin/sorvane-host" --setup
exec "$bin/sorvane-host" --employee-code MT001 --employee-name "LIM, GRACE ANN" "$@" ${request:+"$request"}
