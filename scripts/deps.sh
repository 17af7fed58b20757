#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Sourced by test.sh and demo.sh.
SORVANE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libsqlite3-dev
  unixodbc-dev tdsodbc
  libkainjow-mustache-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core poppler-utils
)
# The server database's conformance tests run a PostgreSQL server of their
# own through its ODBC driver and the driver manager; without these only that
# part is skipped, except under CI (CI=true), where it fails.
SORVANE_TEST_PACKAGES=(postgresql odbc-postgresql unixodbc)

sorvane_install_deps() {
  local missing=()
  for p in "${SORVANE_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
