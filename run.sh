#!/usr/bin/env bash
# Builds the game and runs it: ./run.sh [escape arguments]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

headless=no
for arg in "$@"; do
  [[ "$arg" == "--headless" ]] && headless=yes
done
if [[ "$headless" == no && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty), so no window can open." >&2
  echo "Run a play-through script without a window instead:" >&2
  echo "  ./run.sh --headless --script FILE" >&2
  exit 1
fi

packages=(build-essential cmake ninja-build pkg-config g++ libsdl2-dev libsdl2-ttf-dev
          libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev libcli11-dev libgtest-dev
          fonts-dejavu-core)
# shellcheck source=scripts/install-packages.sh
source scripts/install-packages.sh
install_packages "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_BENCH=OFF >/dev/null
cmake --build build --target escape
exec build/escape "$@"
