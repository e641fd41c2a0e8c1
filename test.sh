#!/usr/bin/env bash
# Builds and runs every test twice: the normal build (build/) and the sanitizer build
# (build-asan/, AddressSanitizer and UndefinedBehaviorSanitizer). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(build-essential cmake ninja-build pkg-config g++ libgtest-dev libbenchmark-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev
          libcli11-dev fonts-dejavu-core)
# shellcheck source=scripts/install-packages.sh
source scripts/install-packages.sh
install_packages "${packages[@]}"

jobs="$(nproc)"
# Tests need no display and no sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF
cmake --build build-asan -j"$jobs"
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" ctest --test-dir build-asan --output-on-failure -j"$jobs"
