#!/usr/bin/env bash
# Installs the Debian packages Viewcount builds and runs with. A no-op when all are present.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache git
    libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
    libfreetype-dev libharfbuzz-dev fonts-noto-core fonts-noto-color-emoji libstb-dev
    libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
    libspdlog-dev libfmt-dev libcli11-dev libtinygltf-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libnotify-dev xdg-utils
    libgl1-mesa-dri libegl-mesa0 xvfb python3 clang-format clang-tidy
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
