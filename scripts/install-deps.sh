#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the game and the benchmarks need (python3:
# the curve check of make bench).
# Idempotent and quiet: it asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libopenal-dev libbullet-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libre2-dev
  libcurl4-openssl-dev libcpp-httplib-dev libfreetype-dev libfontconfig-dev libstb-dev
  libsqlite3-dev fonts-dejavu-core libtinygltf-dev
  xvfb xauth libgl1-mesa-dri libegl-dev
  python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run as root (or with sudo) to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
