#include "levels/level10/codes.h"

#include <algorithm>

namespace levels::level10::codes {

std::vector<int> pressTargets(const std::vector<int>& presses) {
  std::vector<int> targets;
  for (int p : presses) targets.push_back(p + 1);
  return targets;
}

std::string partial(const std::vector<int>& code, int from, int to) {
  std::string out;
  for (int k = 0; k < static_cast<int>(code.size()); ++k) {
    if (k) out += "  ";
    out += k >= from && k <= to ? std::to_string(code[k]) : "_";
  }
  return out;
}

std::vector<std::vector<std::string>> goalPicture(const std::vector<std::pair<int, int>>& grid,
                                                  const std::vector<int>& goal) {
  int columns = 0, rows = 0;
  for (auto [c, r] : grid) {
    columns = std::max(columns, c + 1);
    rows = std::max(rows, r + 1);
  }
  std::vector<std::vector<std::string>> picture(rows, std::vector<std::string>(columns, " "));
  for (std::size_t k = 0; k < grid.size(); ++k) {
    const int want = k < goal.size() ? goal[k] : 0;
    picture[grid[k].second][grid[k].first] = want > 0 ? std::to_string(want) : "";
  }
  return picture;
}

}  // namespace levels::level10::codes
