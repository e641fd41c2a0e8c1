/*
 * Builds level 3's press targets and the feeder board's layout, goal and neighbour lists; the
 * neighbours are worked out from feederGrid, while the goal's cell numbers are typed in.
 */
#include "levels/level03/codes.h"

#include <algorithm>

namespace levels::level03::codes {

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

std::vector<std::pair<int, int>> feederGrid() {
  std::vector<std::pair<int, int>> grid(kFeederCells);
  for (int row = 0; row < 5; ++row)
    for (int step = 0; step < 5; ++step) {
      // Odd rows run backwards, so consecutive cells touch: cell 5 is (4, 0) and cell 6 is (4, 1).
      const int column = row % 2 == 0 ? step : 4 - step;
      grid[row * 5 + step] = {column, row};
    }
  return grid;
}

std::vector<int> feederGoal() {
  std::vector<int> goal(kFeederCells, 0);
  for (int k : {3, 8}) goal[k - 1] = 3;
  for (int k : {14, 15}) goal[k - 1] = 2;
  for (int k : {11, 12}) goal[k - 1] = 4;
  for (int k : {18, 23}) goal[k - 1] = 1;
  return goal;
}

std::vector<std::vector<int>> feederNeighbours() {
  const auto grid = feederGrid();
  std::vector<std::vector<int>> out(kFeederCells);
  for (int a = 0; a < kFeederCells; ++a)
    for (int b = 1; b < kFeederCells; ++b) {  // nothing enters the feeder, cell 1
      // A squared distance of 1 leaves out diagonals and the cell itself. Cell 1 lists 2 and 10,
      // but neither lists 1.
      const int dc = grid[a].first - grid[b].first, dr = grid[a].second - grid[b].second;
      if (dc * dc + dr * dr == 1) out[a].push_back(b + 1);
    }
  return out;
}

}  // namespace levels::level03::codes
