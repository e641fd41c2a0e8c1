/*
 * Holds level 9's longer answer tables and derives from the constants in codes.h the forms that
 * puzzles and clue cards take. Nothing here keeps state, so each helper builds its result afresh.
 */
#include "levels/level09/codes.h"

namespace levels::level09::codes {

const std::array<int, 36> kLatinStart{
    0, 1, 4, 2, 5, 6,  //
    2, 0, 5, 1, 3, 4,  //
    0, 0, 3, 0, 6, 5,  //
    0, 4, 0, 3, 0, 0,  //
    0, 5, 1, 6, 0, 3,  //
    0, 3, 0, 5, 4, 0,  //
};

const std::array<int, 36> kLatinAnswer{
    3, 1, 4, 2, 5, 6,  //
    2, 6, 5, 1, 3, 4,  //
    1, 2, 3, 4, 6, 5,  //
    5, 4, 6, 3, 1, 2,  //
    4, 5, 1, 6, 2, 3,  //
    6, 3, 2, 5, 4, 1,  //
};

// Each walk ends on the node numbered like its token: the third ends on 3.
const std::vector<std::vector<int>> kTrackWalks{
    {7, 8, 9, 10, 18, 1},
    {8, 16, 2},
    {9, 8, 7, 6, 14, 21, 3},
    {10, 11, 12, 20, 25, 4},
    {11, 10, 9, 8, 7, 6, 5},
};

}  // namespace levels::level09::codes

namespace levels::level09::codes {

// Notch 0 needs its own case, since the product would give frame 0 while frames count from 1.
int gaugeFrame(int notch) { return notch > 0 ? notch * kGaugeNotchFrames : 1; }

// Presses 2, 3, 5, 4 become targets 3, 4, 6, 5.
std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int p : kPresses) targets.push_back(p + 1);
  return targets;
}

std::vector<std::vector<std::string>> gridPicture() {
  // Rounds up, so a part-filled last row still counts.
  const int rows = (kGridTiles + kGridColumns - 1) / kGridColumns;
  std::vector<std::vector<std::string>> picture(rows, std::vector<std::string>(kGridColumns, ""));
  // Tile 11 has place 14, so it marks row 2, column 4.
  for (int k = 0; k < kGridRight; ++k)
    picture[kGridSpots[k] / kGridColumns][kGridSpots[k] % kGridColumns].assign(1, 'X');
  return picture;
}

std::vector<std::vector<int>> gridNeighbours() {
  std::vector<std::vector<int>> out;
  // Corner cell 1 gets 6 and 2; cell 13 gets 8, 18, 12 and 14.
  for (int cell = 1; cell <= kGridSide * kGridSide; ++cell) {
    const int row = (cell - 1) / kGridSide, column = (cell - 1) % kGridSide;
    std::vector<int> near;
    if (row > 0) near.push_back(cell - kGridSide);
    if (row < kGridSide - 1) near.push_back(cell + kGridSide);
    if (column > 0) near.push_back(cell - 1);
    if (column < kGridSide - 1) near.push_back(cell + 1);
    out.push_back(near);
  }
  return out;
}

}  // namespace levels::level09::codes
