#!/usr/bin/env bash
# Starts the desktop program; without a display, serves the browser build on localhost instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/velmar "$@"
fi
port=${VELMAR_PORT:-4173}
echo "No display found: serving the browser build at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec npx vite preview --config vite.config.ts --host 127.0.0.1 --port "$port" --strictPort
