/*
 * Turns the press counts 6, 5, 5, 5, 3 into counter targets 7, 6, 6, 6, 4.
 */
#include "levels/level05/codes.h"

namespace levels::level05::codes {

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

}  // namespace levels::level05::codes
