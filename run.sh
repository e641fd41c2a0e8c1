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

# shellcheck source=scripts/packages.sh
source scripts/packages.sh
# shellcheck source=scripts/install-packages.sh
source scripts/install-packages.sh
install_packages "${game_packages[@]}"

# Its own folder, without tests or benchmarks: the test build's settings stay as they are.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_TESTS=OFF -DESCAPE_BENCH=OFF >/dev/null
cmake --build build-run --target escape
exec build-run/escape "$@"
