#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (as root), or prints the exact line to run.
set -euo pipefail

PACKAGES=(build-essential cmake pkg-config git
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libegl-dev libgl-dev libsdl2-dev libepoxy-dev
  libglm-dev libimgui-dev libstb-dev fonts-dejavu-core librecast-dev libcereal-dev
  libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfmt-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
$line
