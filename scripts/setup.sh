#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds incrementally into build/.
# Sourced by run.sh and test.sh; usable alone: scripts/setup.sh
set -euo pipefail

QUORVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUORVEL_BUILD="${QUORVEL_BUILD:-$QUORVEL_ROOT/build}"

QUORVEL_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libvlc-dev libvlc-bin vlc-plugin-base vlc-plugin-video-output
  libcurl4-openssl-dev libssl-dev libpulse-dev libxcb1-dev libxcb-keysyms1-dev libbenchmark-dev
  libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libavutil-dev
  qt6-translations-l10n
  # tests: X server, sound server, mail server, tools that make and check fixtures
  xvfb xauth x11-xkb-utils xdotool pulseaudio python3 python3-aiosmtpd python3-pyftpdlib openssl imagemagick ffmpeg mpv
  # install and package: icons, desktop entry, AppStream and MIME checks, manual pages, cpack DEB
  librsvg2-bin desktop-file-utils appstream shared-mime-info xdg-utils groff-base dpkg-dev file
)

quorvel_install_packages() {
  local missing=()
  local pkg
  for pkg in "${QUORVEL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Instalando pacotes que faltam: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

quorvel_build() {
  export CCACHE_BASEDIR="$QUORVEL_ROOT" CCACHE_NOHASHDIR=true
  if [ ! -f "$QUORVEL_BUILD/build.ninja" ]; then
    cmake -S "$QUORVEL_ROOT" -B "$QUORVEL_BUILD" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  fi
  cmake --build "$QUORVEL_BUILD" -j "$(nproc)"
}

quorvel_setup() {
  quorvel_install_packages
  quorvel_build
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  quorvel_setup
fi
