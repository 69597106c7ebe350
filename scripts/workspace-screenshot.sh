#!/usr/bin/env bash
# Takes docs/workspace.png as a user gets there: the program started by scripts/run.sh under its
# own Xvfb (1280x800), an account registered and logged in through the "Utilidades" panel, then
# "Projetos" clicked on the welcome screen; a media file handed to the running program shows the
# browser on a folder of fixtures with the video loaded. Everything lives in a temporary home
# folder that is removed at the end. Usage: scripts/workspace-screenshot.sh [OUTPUT.png]
# The clicks are placed for the main window at 1280x800 in Portuguese; with STEPS=1 a picture of
# every step is kept beside the output to see where a click went.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/workspace.png}")"
source "$root/scripts/setup.sh"
quorvel_setup >/dev/null

# A home folder outside /tmp, so the folder tree does not show other programs' files.
base="$(mktemp -d /srv/quorvel-shot.XXXXXX 2>/dev/null || mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
  rm -rf "$base"
}
trap cleanup EXIT

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$base/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 -u "$fd" display_num || { echo "Xvfb não iniciou"; exit 1; }
export DISPLAY=":$display_num"
export HOME="$base/home" XDG_RUNTIME_DIR="$base/runtime" QUORVEL_APP_FOLDER="$base/app"
mkdir -p "$HOME/Vídeos/Aulas" "$XDG_RUNTIME_DIR" "$QUORVEL_APP_FOLDER"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$root/tests/data/media/video.mp4" "$HOME/Vídeos/Aulas/Aula 01 - Abertura.mp4"
cp "$root/tests/data/media/video.webm" "$HOME/Vídeos/Aulas/Aula 02 - Exercícios.webm"
cp "$root/tests/data/media/tone.mp3" "$HOME/Vídeos/Aulas/Entrevista.mp3"

mkdir -p "$(dirname "$out")"
step=0
shot() { # the screen as it is now
  step=$((step + 1))
  [ "${STEPS:-0}" = 1 ] && import -window root "${out%.png}-step$step.png"
  return 0
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }
field() { click "$1" "$2" 0.2; xdotool type --delay 20 "$3"; }

"$root/scripts/run.sh" >"$base/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
  # The main window: "Quorvel — ... Quorvel Projects" (the splash is "Quorvel Projects" alone).
  window=""
  for w in $(xdotool search --name 'Quorvel' 2>/dev/null || true); do
    name="$(xdotool getwindowname "$w" 2>/dev/null || true)"
    case "$name" in "Quorvel Projects") ;; Quorvel\ *Projects) window="$w" ;; esac
  done
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "a janela principal não apareceu"; cat "$base/app.log"; exit 1; }
sleep 3 # the splash and the start-up alert go
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
sleep 1
shot

# Register "ana" (tab "Login", link "Não sou registrado"), then log in.
click 142 34
click 73 327
shot
field 111 108 "ana"
field 111 156 "Quorvel"
field 111 204 "ana@example.com"
field 111 252 "segredo123"
field 111 300 "segredo123"
field 111 460 "Cinema Paradiso"
click 115 488 1.5
shot
field 109 108 "ana"
field 109 252 "segredo123"
click 109 280 1.5
shot

# "Projetos" on the welcome screen opens the workspace.
click 337 297 3
shot
# A media file handed to the running program: the browser goes to its folder and loads it.
"$QUORVEL_BUILD/bin/quorvel" "$HOME/Vídeos/Aulas/Aula 01 - Abertura.mp4" >>"$base/app.log" 2>&1 || true
sleep 4
xdotool mousemove 1279 799
sleep 0.5
shot
import -window root "$out"
echo "$out"
