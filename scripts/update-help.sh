#!/usr/bin/env bash
# Writes the README's help blocks again from the programs' own --help (after a help text changed;
# TestInstall fails while they differ). Builds the two programs first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
quorvel_build quorvel quorvel-cli quorvel_translations
python3 "$QUORVEL_ROOT/packaging/help_docs.py" readme --readme "$QUORVEL_ROOT/README.md" \
  --program quorvel="$QUORVEL_BUILD/bin/quorvel" --program quorvel-cli="$QUORVEL_BUILD/bin/quorvel-cli"
