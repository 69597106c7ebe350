#!/usr/bin/env bash
# Installs what is missing, builds, starts the servers the tests need (Xvfb, PulseAudio with a
# null sink, in a private runtime folder) and runs every test. Ends with CTest's summary; the exit
# code is non-zero when any test fails. Everything it starts stops when it ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quorvel_setup

runtime="$(mktemp -d /tmp/quorvel-test.XXXXXX)"
chmod 700 "$runtime"
xvfb_pid=""
cleanup() {
  XDG_RUNTIME_DIR="$runtime" pulseaudio --kill >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb on the first free display; it writes the display number once it is ready.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$fd" display_num || { echo "Xvfb não iniciou"; cat "$runtime/xvfb.log"; exit 1; }
export DISPLAY=":$display_num"

export XDG_RUNTIME_DIR="$runtime"
unset PULSE_SERVER || true
pulseaudio --daemonize=yes --system=false --exit-idle-time=-1 --high-priority=no --realtime=no -n \
  --load=module-native-protocol-unix --load="module-null-sink sink_name=test_sink" \
  --log-target=file:"$runtime/pulse.log" >/dev/null 2>&1 || echo "aviso: PulseAudio não iniciou"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

# Tests that change the machine (the Debian package test installs and removes the package) run
# only under this command, which runs as root.
export QUORVEL_TEST_COMMAND=1

cd "$QUORVEL_BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
