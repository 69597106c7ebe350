#!/usr/bin/env bash
# Publishing a program update: the update-information file lists each changed file with its size
# and SHA-256 sum and is signed with the publisher's Ed25519 private key, which never leaves the
# publisher's machine. The program checks the signature against the public key of its setting
# "ChavePublica" (Atualizacao.ini) before it trusts anything from the FTP server.
#
#   scripts/sign-update.sh genkey PRIVATE.pem        make a new key pair (keep PRIVATE.pem secret)
#   scripts/sign-update.sh pubkey PRIVATE.pem        print the public key for "ChavePublica"
#   scripts/sign-update.sh files ROOT FILE...        print the [Arquivos] lines for FILEs under ROOT
#   scripts/sign-update.sh sign PRIVATE.pem INFO     write INFO.sig (base64 signature of INFO)
#
# Upload INFO, INFO.sig and the files (in the same folders as named in [Arquivos]) to the folder
# of the FTP server that the program's settings name.
set -euo pipefail

usage() { sed -n '2,14p' "$0" >&2; exit 2; }
[ $# -ge 1 ] || usage

case "$1" in
  genkey)
    [ $# -eq 2 ] || usage
    [ -e "$2" ] && { echo "$2 já existe: não será sobrescrito" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    ;;
  pubkey)
    [ $# -eq 2 ] || usage
    # The DER public key ends with the 32 raw key bytes.
    openssl pkey -in "$2" -pubout -outform DER | tail -c 32 | base64 -w0
    echo
    ;;
  files)
    [ $# -ge 3 ] || usage
    root="$2"; shift 2
    for f in "$@"; do
      [ -f "$root/$f" ] || { echo "não encontrado: $root/$f" >&2; exit 1; }
      size=$(stat -c %s "$root/$f")
      sum=$(sha256sum "$root/$f" | cut -d' ' -f1)
      echo "$f=$size $sum"
    done
    ;;
  sign)
    [ $# -eq 3 ] || usage
    tmp=$(mktemp)
    trap 'rm -f "$tmp"' EXIT
    openssl pkeyutl -sign -inkey "$2" -rawin -in "$3" -out "$tmp"
    base64 -w0 "$tmp" > "$3.sig"
    echo >> "$3.sig"
    echo "assinado: $3.sig"
    ;;
  *) usage ;;
esac
