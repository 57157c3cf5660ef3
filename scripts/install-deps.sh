#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs (only those that are missing) and generates
# the comma-decimal locale under which the tests run a second time.
set -euo pipefail
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev libpugixml-dev libzip-dev
          libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev qt6-svg-dev fonts-dejavu-core fonts-liberation2 locales
          libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
          libocct-data-exchange-dev libtbb-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  $sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
