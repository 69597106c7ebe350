#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds incrementally into build/.
# Sourced by run.sh (which builds only the program, its command-line companion and their data)
# and test.sh (which builds everything); alone, scripts/setup.sh builds everything.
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
  # build: manual pages, completion and changelog made by packaging/*.py
  python3
  # tests: X server, sound server, mail server, tools that make and check fixtures
  xvfb xauth x11-xkb-utils xdotool pulseaudio python3-aiosmtpd python3-pyftpdlib openssl imagemagick ffmpeg mpv
  # benchmarks: the tools quorvel-cli is measured against
  ripgrep jq
  # tests: a Wayland session (headless weston with XWayland, Qt's Wayland plug-in)
  weston xwayland qt6-wayland
  # install and package: icons, desktop entry, AppStream and MIME checks, manual pages, cpack DEB,
  # the package's check, the caches of a user's own prefix
  librsvg2-bin desktop-file-utils appstream shared-mime-info xdg-utils groff-base dpkg-dev file lintian
  gtk-update-icon-cache
)

# What scripts/run.sh builds: the program, its command-line companion and their data.
QUORVEL_RUN_TARGETS=(quorvel quorvel-cli quorvel_translations)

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
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
    # Without a terminal sudo cannot ask for the password and answers only in its own words.
    if ! [ -t 0 ] && ! sudo -n true 2>/dev/null; then
      echo "Para instalar esses pacotes o script precisa de root (apt-get), e o sudo não pode pedir a senha sem um terminal." >&2
      echo "Instale-os uma vez num terminal:" >&2
      echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
      echo "ou rode este comando de novo num terminal (ou como root)." >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# quorvel_build [TARGET...]: configures when needed and builds the targets (all without any).
quorvel_build() {
  export CCACHE_BASEDIR="$QUORVEL_ROOT" CCACHE_NOHASHDIR=true
  if [ ! -f "$QUORVEL_BUILD/build.ninja" ]; then
    cmake -S "$QUORVEL_ROOT" -B "$QUORVEL_BUILD" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$QUORVEL_BUILD" -j "$(nproc)" "${targets[@]}"
}

# quorvel_setup [TARGET...]
quorvel_setup() {
  quorvel_install_packages
  quorvel_build "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  quorvel_setup
fi
