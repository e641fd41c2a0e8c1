/*
 * Computes the tables the puzzles load as targets, layouts and neighbour lists, with cells
 * numbered from 1 along each row.
 */
#include "levels/level08/codes.h"

namespace levels::level08::codes {

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

std::vector<int> swapStart() {
  std::vector<int> start;
  for (int k = 1; k <= kSwapCells; ++k) start.push_back(kSwapCells + 1 - k);
  return start;
}

std::vector<int> swapGoal() {
  std::vector<int> goal;
  for (int k = 1; k <= kSwapCells; ++k) goal.push_back(k);
  return goal;
}

// Edge cells get shorter lists, never a wrapped neighbour: in a 4 x 4 grid cell 1 yields {5, 2},
// while cell 6 (r 1, c 1) yields {2, 10, 5, 7}.
std::vector<std::vector<int>> gridNeighbours(int columns, int rows) {
  std::vector<std::vector<int>> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      std::vector<int> next;
      if (r > 0) next.push_back((r - 1) * columns + c + 1);
      if (r + 1 < rows) next.push_back((r + 1) * columns + c + 1);
      if (c > 0) next.push_back(r * columns + c);
      if (c + 1 < columns) next.push_back(r * columns + c + 2);
      out.push_back(next);
    }
  return out;
}

}  // namespace levels::level08::codes
