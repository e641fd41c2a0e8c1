#pragma once
// What starting each level costs, charged whenever the balance covers it.
#include <array>

#include "shell/progress.h"

namespace shell {

// Indexed by level number; entry 0 is unused.
constexpr std::array<int, kLevelCount + 1> kLevelPrices = {
    0, 0, 250, 300, 400, 425, 450, 550, 500, 450, 425, 550, 530, 560, 570, 450};

// The price of level `level`, or -1 for a number outside 1..15.
constexpr int levelPrice(int level) {
  return level >= 1 && level <= kLevelCount ? kLevelPrices[level] : -1;
}

}  // namespace shell
