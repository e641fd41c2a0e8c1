/*
 * Builds the lists that the locks and boards are set up with, numbering cells from 1.
 */
#include "levels/level12/codes.h"

namespace levels::level12::codes {

std::vector<int> targets(const std::vector<int>& presses) {
  std::vector<int> out;
  for (int p : presses) out.push_back(p + 1);
  return out;
}

std::vector<std::vector<int>> ringCycles() {
  // The ring around inner cell c, clockwise from its top-left neighbour.
  std::vector<std::vector<int>> out;
  // Cell 7 gives 1, 2, 3, 8, 13, 12, 11, 6; the offsets assume rows of five.
  for (int c : kRingInner) out.push_back({c - 6, c - 5, c - 4, c + 1, c + 6, c + 5, c + 4, c - 1});
  return out;
}

std::vector<std::vector<int>> triangleCycles() { return {{1, 2, 5}, {2, 3, 6}, {3, 4, 7}, {5, 6, 8}, {6, 7, 9}}; }

// A triangle turn is an even permutation, as this reversal is (four swaps); an odd start could
// never reach the goal.
std::vector<int> triangleStart() {
  std::vector<int> out;
  for (int k = 1; k <= 9; ++k) out.push_back(10 - k);
  return out;
}

std::vector<std::vector<int>> bandNeighbours() {
  return {{4, 6}, {5, 7}, {6, 8}, {1, 9}, {2, 10, 6}, {1, 3, 9, 11, 5, 7}, {2, 6, 10}, {3, 11}, {4, 6}, {5, 7}, {6, 8}};
}

}  // namespace levels::level12::codes
