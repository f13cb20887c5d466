#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

need_packages play
build release duskvale assets table_templates
exec "$root/build/release/duskvale" "$@"
