#!/usr/bin/env bash
# The VS Code extension of editors/vscode: its dependencies installed from
# the committed lock file, then packaged into a .vsix that holds the
# manifest, the grammar, the client and its language-client library.
# Skips (77) where npm is not installed.
set -euo pipefail
source_dir=$1
command -v npm >/dev/null || { echo "npm not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir"/. "$work"/
rm -rf "$work/node_modules" "$work"/*.vsix
cd "$work"
# No install scripts: packaging needs none of the native helpers that
# publishing uses.
timeout 240 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
node -e 'for (const f of ["package.json", "syntaxes/prefbase-defaults.tmLanguage.json", "language-configuration.json"]) JSON.parse(require("fs").readFileSync(f, "utf8"))'
timeout 120 npm run --silent package
listing=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' prefbase-defaults.vsix)
for expected in extension/package.json extension/extension.js extension/syntaxes/prefbase-defaults.tmLanguage.json \
                extension/node_modules/vscode-languageclient/package.json; do
  grep -qx "$expected" <<<"$listing" || { echo "the package lacks $expected"; exit 1; }
done
echo "packaged: $(wc -l <<<"$listing") files"
