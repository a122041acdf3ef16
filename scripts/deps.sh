#!/usr/bin/env bash
# Installs what one of the two commands needs on Debian 12 (as root), or prints the exact line
# to run.  Usage: scripts/deps.sh [--list] play|check
#   play   the compiler, cmake, SDL, GL and the libraries: enough to build and play
#   check  all of play, plus the test, benchmark and fuzz tools and the virtual display
# --list prints the set's packages, one a line, and installs nothing.
set -euo pipefail

list=0
if [ "${1:-}" = "--list" ]; then
  list=1
  shift
fi
set_name=${1:-}

PLAY=(build-essential cmake pkg-config
  libgl1-mesa-dri libegl-mesa0 libegl-dev libgl-dev libsdl2-dev libepoxy-dev
  libglm-dev libimgui-dev libstb-dev fonts-dejavu-core librecast-dev libcereal-dev
  libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfmt-dev libspdlog-dev)
CHECK=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14 xvfb xauth
  python3)

case "$set_name" in
  play) PACKAGES=("${PLAY[@]}") ;;
  check) PACKAGES=("${PLAY[@]}" "${CHECK[@]}") ;;
  *)
    echo "usage: scripts/deps.sh [--list] play|check" >&2
    exit 2
    ;;
esac

if [ "$list" -eq 1 ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi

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
