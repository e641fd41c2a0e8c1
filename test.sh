#!/usr/bin/env bash
# Builds and runs every test twice: the normal build (build/) and the sanitizer build
# (build-asan/, AddressSanitizer and UndefinedBehaviorSanitizer), then a short run of each fuzz
# target (build-fuzz/, clang only). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# shellcheck source=scripts/packages.sh
source scripts/packages.sh
# shellcheck source=scripts/install-packages.sh
source scripts/install-packages.sh
install_packages "${test_packages[@]}"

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

echo "== fuzz targets (a short run of each, fixed seed)"
if command -v clang++-14 >/dev/null 2>&1; then
  CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_FUZZ=ON \
    -DESCAPE_BENCH=OFF
  cmake --build build-fuzz -j"$jobs" --target fuzz_store fuzz_script
  for target in store script; do
    # New inputs go to a work folder; the committed seed corpus stays as it is.
    work="build-fuzz/corpus-$target"
    mkdir -p "$work"
    "build-fuzz/fuzz/fuzz_$target" -seed=1 -max_total_time=5 -timeout=10 -print_final_stats=1 \
      "$work" "fuzz/corpus/$target"
  done
else
  echo "== fuzz targets skipped: clang++-14 is not installed (apt-get install clang-14 libclang-rt-14-dev)"
fi
