#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again; apt only, never asks.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format
  nlohmann-json3-dev libcli11-dev libglm-dev libstb-dev libsqlite3-dev
  libbullet-dev librecast-dev
  libsdl2-dev libimgui-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libgtest-dev libgmock-dev libbenchmark-dev
  clang llvm libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
