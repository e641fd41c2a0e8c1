#include "levels/level11/codes.h"

namespace levels::level11::codes {

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

std::vector<std::vector<std::string>> gridPicture() {
  std::vector<std::vector<std::string>> rows(kGridTiles / kGridColumns, std::vector<std::string>(kGridColumns));
  for (int k = 1; k <= kGridRight; ++k) {
    const int spot = kGridSpots[k - 1];
    rows[spot / kGridColumns][spot % kGridColumns].assign(1, 'X');
  }
  return rows;
}

std::vector<std::vector<int>> boardNeighbours() {
  std::vector<std::vector<int>> out;
  for (int k = 0; k < kBoardSide * kBoardSide; ++k) {
    const int row = k / kBoardSide, column = k % kBoardSide;
    std::vector<int> n;
    if (row > 0) n.push_back(k + 1 - kBoardSide);
    if (row < kBoardSide - 1) n.push_back(k + 1 + kBoardSide);
    if (column > 0) n.push_back(k);
    if (column < kBoardSide - 1) n.push_back(k + 2);
    out.push_back(n);
  }
  return out;
}

std::vector<std::vector<std::string>> boardPicture() {
  std::vector<std::vector<std::string>> rows(kBoardSide);
  for (int k = 0; k < kBoardSide * kBoardSide; ++k) {
    const int face = kBoardGoal[k];
    rows[k / kBoardSide].push_back(face ? kBoardFaces[face - 1] : "");
  }
  return rows;
}

}  // namespace levels::level11::codes
