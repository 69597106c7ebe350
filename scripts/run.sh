#!/usr/bin/env bash
# Installs what is missing, builds the program, its command-line companion and their data (not
# the tests or the benchmarks: scripts/test.sh builds those) and starts Quorvel Projects.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quorvel_setup "${QUORVEL_RUN_TARGETS[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nenhuma tela disponível (DISPLAY vazio): iniciando o programa sob Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$QUORVEL_BUILD/bin/quorvel" "$@"
fi
exec "$QUORVEL_BUILD/bin/quorvel" "$@"
