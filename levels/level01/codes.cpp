/*
 * Turns the code tables into what the player sees: lampFaces lists the answer numbers before the
 * decoys, and slideGoalRows lays the solved slide board out on a 5 by 5 grid.
 */
#include "levels/level01/codes.h"

#include <algorithm>

namespace levels::level01::codes {

std::vector<std::string> lampFaces() {
  std::vector<std::string> faces;
  for (int n : kLampOrder) faces.push_back(std::to_string(n));
  // The answers are skipped here, so button 7 shows 1 and 5 is not listed twice.
  for (int n = 1; n <= kLampButtons; ++n)
    if (std::find(kLampOrder.begin(), kLampOrder.end(), n) == kLampOrder.end()) faces.push_back(std::to_string(n));
  return faces;
}

std::vector<std::vector<std::string>> slideGoalRows() {
  std::vector<std::vector<std::string>> rows(5, std::vector<std::string>(5, " "));
  for (std::size_t i = 0; i < kSlideGrid.size() && i < kSlideGoal.size(); ++i) {
    const auto [column, row] = kSlideGrid[i];
    const int piece = kSlideGoal[i];
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
        piece > 0 ? kSlideFaces[static_cast<std::size_t>(piece - 1)] : "";
  }
  return rows;
}

}  // namespace levels::level01::codes
