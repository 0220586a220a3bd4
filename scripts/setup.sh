#!/usr/bin/env bash
# Installs, on Debian 12 as root, every package the build and the tests need.
# Does nothing when they are already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang lld llvm libclang-rt-dev
  libace-dev liblua5.1-0-dev libtinyxml-dev zlib1g-dev libdeflate-dev liblzo2-dev
  libjpeg-dev libfreetype-dev libloki-dev libpng-dev libgif-dev fonts-dejavu-core
  libegl-dev libopengl-dev libgl1-mesa-dri libsqlite3-dev
  libsdl2-dev xvfb libxtst-dev libxdamage-dev libcurl4-openssl-dev
  glslang-dev glslang-tools libspirv-cross-c-shared-dev
  libopenal-dev libsndfile1-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  liblitehtml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  minetest-data libassimp-dev libvorbis-dev
  libbullet-dev
)

# A locale with a decimal comma, for the tests of number reading that must
# not follow the program's locale.
if [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen && locale-gen >/dev/null || true
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! apt-get update -qq; then
  echo "setup: apt-get update failed; cannot reach Debian's package lists" >&2
  exit 1
fi
if ! apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  echo "setup: apt-get install failed for: ${missing[*]}" >&2
  exit 1
fi
