#!/usr/bin/env bash
# Neovim, headless, as a client of `prefbase lsp` on a copy of the example
# site in which die.dft sets Drafting_arrowSize_EU again. Skips (77) where
# Neovim is not installed.
set -euo pipefail
tool=$1
examples=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v nvim >/dev/null || { echo "nvim not installed: skipped"; exit 77; }
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
cp "$examples"/*.dft "$site"/
echo "Drafting_arrowSize_EU: 0.2" >>"$site/die.dft"
PREFBASE_TOOL=$tool LSP_SITE=$site HOME=$site XDG_CONFIG_HOME=$site XDG_DATA_HOME=$site XDG_STATE_HOME=$site \
  timeout 60 nvim --headless -u NONE -i NONE -n -c "luafile $here/neovim_client.lua" </dev/null
