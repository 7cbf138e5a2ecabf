#!/usr/bin/env bash
# Installs what building and testing need: Debian packages when missing, then npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config git clang-format
  libwebkit2gtk-4.1-dev libgtk-3-dev libegl-dev webkit2gtk-driver
  libsqlite3-dev sqlite3 libbrotli-dev libssl-dev
  nlohmann-json3-dev libasio-dev libcpp-httplib-dev libgtest-dev
  xvfb xauth dbus-x11 dbus-daemon dbus-bin libglib2.0-bin xdg-utils x11-utils libx11-dev
  chromium fonts-noto-core fonts-noto-cjk poppler-utils
  nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A machine whose Node.js does not come from Debian keeps its own node and npm.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi

if ((${#missing[@]})); then
  echo "setup: installing Debian packages: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    echo "setup: not root; run as root or install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

stamp=node_modules/.package-lock.stamp
if [[ ! -f $stamp || package-lock.json -nt $stamp ]]; then
  npm ci --no-audit --no-fund
  touch "$stamp"
fi
