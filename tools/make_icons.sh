#!/usr/bin/env bash
# Renders icons/icon.svg into the bundle icons and the page's icons (run by hand after changing the SVG;
# needs Debian's librsvg2-bin, icnsutils and imagemagick). The outputs are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
render() { rsvg-convert -w "$1" -h "$1" icons/icon.svg -o "$2"; }
render 32 icons/32x32.png
render 128 icons/128x128.png
render 256 icons/128x128@2x.png
render 512 icons/icon-512.tmp.png
convert icons/icon-512.tmp.png -define icon:auto-resize=256,128,64,48,32,16 icons/icon.ico
png2icns icons/icon.icns icons/128x128.png icons/128x128@2x.png icons/icon-512.tmp.png >/dev/null
rm icons/icon-512.tmp.png
render 256 web/public/favicon.png
render 180 web/public/apple-touch-icon.png
render 192 web/public/icon-192.png
render 512 web/public/icon-512.png
