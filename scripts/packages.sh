# shellcheck shell=bash
# The one list of Debian packages, sourced by run.sh and test.sh: what building and running the
# game needs, and what the tests, benchmarks and fuzz runs add to it.
game_packages=(build-essential cmake ninja-build pkg-config g++ libsdl2-dev libsdl2-ttf-dev
               libsdl2-mixer-dev libsdl2-image-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core)
test_packages=("${game_packages[@]}" libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev)
