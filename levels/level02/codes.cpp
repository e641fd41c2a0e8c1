/*
 * Builds the level 2 puzzle data that is computed or too long to sit in codes.h. Neighbour lists
 * count cells from 1 while the vectors are indexed from 0, so index 23 is cell 24. The corner
 * functions depend on one cell order, row by row as cornerGrid lists it; a change there moves the
 * pieces of cornerStart and cornerGoal too.
 */
#include "levels/level02/codes.h"

#include <map>

namespace levels::level02::codes {

// Each stage starts again at the first letter, so lengths 5, 5 and 4 give PLANE, PLANE and PLAN.
std::vector<std::string> letterWords() {
  std::vector<std::string> words;
  for (int length : kStageLengths) {
    std::string word;
    for (int k = 0; k < length; ++k) word += kLetterFaces[k];
    words.push_back(word);
  }
  return words;
}

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

std::vector<std::pair<int, int>> sliderGrid() {
  std::vector<std::pair<int, int>> grid;
  for (int k = 0; k < 12; ++k) grid.push_back({1 + k % 4, k / 4});
  grid.push_back({0, 1});  // cell 13: left of cell 5
  grid.push_back({5, 1});  // cell 14: right of cell 8
  return grid;
}

std::vector<std::pair<int, int>> cornerGrid() {
  std::vector<std::pair<int, int>> grid;
  // The rows hold 5, 5, 4, 4, 5 and 5 cells, 28 together, which must equal kCornerCells.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 5; ++column)
      if (!((row == 2 || row == 3) && column == 2)) grid.push_back({column, row});
  return grid;
}

std::vector<std::vector<int>> cornerNeighbours() {
  const auto grid = cornerGrid();
  std::map<std::pair<int, int>, int> cellAt;
  for (std::size_t k = 0; k < grid.size(); ++k) cellAt[grid[k]] = static_cast<int>(k) + 1;
  std::vector<std::vector<int>> neighbours;
  // Cell 12 stands at column 1, row 2, with the gap on its right, so its list is 11, 16, 7.
  for (auto [column, row] : grid) {
    std::vector<int> next;
    for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (auto it = cellAt.find({column + dc, row + dr}); it != cellAt.end()) next.push_back(it->second);
    neighbours.push_back(next);
  }
  return neighbours;
}

std::vector<int> cornerStart() {
  std::vector<int> start(kCornerCells, kCornerHole);
  start[23] = 1;  // the four pieces in the bottom row, the last cell a hole
  start[24] = 3;
  start[25] = 2;
  start[26] = 4;
  return start;
}

std::vector<int> cornerGoal() {
  std::vector<int> goal(kCornerCells, 0);
  goal[0] = 1;  // the two top corners and the cells below them
  goal[5] = 2;
  goal[4] = 3;
  goal[9] = 4;
  return goal;
}

}  // namespace levels::level02::codes
