#!/usr/bin/env bash
# Installs what is missing, builds, starts the servers the tests need (Xvfb, PulseAudio with a
# null sink, in a private runtime folder) and runs every test. Ends with CTest's summary; the exit
# code is non-zero when any test fails. Everything it starts stops when it ends.
# The run is strict: a test that cannot reach its display, sound or mail server fails instead of
# skipping (QUORVEL_TEST_STRICT=1), and the run stops at once when Xvfb or PulseAudio does not
# start. QUORVEL_TEST_STRICT=0 lets such tests skip (a quick run on a machine without them).
# The tests run with a home folder of their own (removed at the end): nothing they start writes
# into the user's home.
# As root every test runs. An ordinary user needs sudo for the Debian package test (it installs
# the package): sudo asks for the password here once, at the terminal; without root and without
# sudo that test is left out (it says so). The full-disk cases of TestCliSafety run as root of a
# user namespace of their own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quorvel_setup

runtime="$(mktemp -d /tmp/quorvel-test.XXXXXX)"
chmod 700 "$runtime"
xvfb_pid=""
sudo_keeper=""
test_home="$runtime/home"
mkdir -p "$test_home"
cleanup() {
  HOME="$test_home" XDG_CONFIG_HOME="$test_home/.config" XDG_RUNTIME_DIR="$runtime" pulseaudio --kill >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  [ -n "$sudo_keeper" ] && kill "$sudo_keeper" >/dev/null 2>&1 || true
  rm -rf "$runtime"
}
trap cleanup EXIT

if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null || { [ -t 0 ] && command -v sudo >/dev/null && sudo -v; }; then
    echo "Usuário comum ($(id -un)): o teste do pacote Debian instala o pacote através do sudo."
    # sudo forgets the password after a while; the run keeps it fresh.
    ( while sleep 60; do sudo -n -v 2>/dev/null || exit 0; done ) &
    sudo_keeper=$!
  else
    echo "Deixado de fora nesta execução: TestDebPackage (instala um pacote e precisa de root ou sudo)." \
      "Rode scripts/test.sh como root ou num terminal onde o sudo possa pedir a senha."
  fi
fi

# The X server's keyboard maps Ctrl+Alt+F1..F12 to console switching and swallows them; a copy of
# the keyboard configuration without that lets the program's Ctrl+Alt+F12 be tested.
cp -r /usr/share/X11/xkb "$runtime/xkb"
sed -i 's/SwitchScreen([^)]*)/NoAction()/' "$runtime/xkb/compat/xfree86"

# Xvfb on the first free display; it writes the display number once it is ready.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -xkbdir "$runtime/xkb" >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$fd" display_num || { echo "Xvfb não iniciou"; cat "$runtime/xvfb.log"; exit 1; }
export DISPLAY=":$display_num"

export XDG_RUNTIME_DIR="$runtime"
unset PULSE_SERVER || true
# The sound server and every test keep their settings and the server's cookie in the test home.
export HOME="$test_home" XDG_CONFIG_HOME="$test_home/.config" XDG_DATA_HOME="$test_home/.local/share" \
  XDG_CACHE_HOME="$test_home/.cache" XDG_STATE_HOME="$test_home/.local/state"
export PULSE_COOKIE="$test_home/.config/pulse/cookie"
pulseaudio --daemonize=yes --system=false --exit-idle-time=-1 --high-priority=no --realtime=no -n \
  --load=module-native-protocol-unix --load="module-null-sink sink_name=test_sink" \
  --log-target=file:"$runtime/pulse.log" >/dev/null 2>&1 || true
pulse_ready=""
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && { pulse_ready=1; break; }; sleep 0.1; done
if [ -z "$pulse_ready" ]; then
  echo "PulseAudio não iniciou"
  cat "$runtime/pulse.log" 2>/dev/null || true
  exit 1
fi

export QUORVEL_TEST_STRICT="${QUORVEL_TEST_STRICT:-1}"

# Tests that change the machine (the Debian package test installs and removes the package) run
# only under this command (as root, or through sudo).
export QUORVEL_TEST_COMMAND=1

cd "$QUORVEL_BUILD"
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
# What the tests left in their home folder, apart from the sound server's settings.
left="$(cd "$test_home" && find . -mindepth 1 -not -path './.config' -not -path './.config/pulse' -not -path './.config/pulse/*' | head -20)"
if [ -n "$left" ]; then
  echo "Os testes gravaram na pasta pessoal (HOME):"
  echo "$left"
fi
exit "$status"
