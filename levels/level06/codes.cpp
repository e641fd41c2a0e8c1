/*
 * Turns level 6's stored answers into counter targets, rows of text cells and colour names.
 */
#include "levels/level06/codes.h"

#include "engine/kinds/colour_copy_grid.h"

namespace levels::level06::codes {

std::vector<int> pressTargets() {
  std::vector<int> targets;
  for (int presses : kPresses) targets.push_back(presses + 1);
  return targets;
}

std::vector<std::vector<std::string>> gridPicture() {
  // The tile count must be a multiple of the columns, or the last tiles would index past the rows.
  std::vector<std::vector<std::string>> rows(kGridTiles / kGridColumns);
  for (int k = 1; k <= kGridTiles; ++k) rows[(k - 1) / kGridColumns].push_back(k <= kGridRight ? "X" : "");
  return rows;
}

std::vector<std::vector<std::string>> boxPicture() {
  std::vector<std::string> marks;
  // Groups of 1, 2, 3 and 2 give the marks 1 2 2 3 3 3 4 4, so tiles 9 to 16 stay blank.
  for (std::size_t g = 0; g < kBoxGroups.size(); ++g)
    for (int i = 0; i < kBoxGroups[g]; ++i) marks.push_back(std::to_string(g + 1));
  std::vector<std::vector<std::string>> rows(kBoxTiles / kBoxColumns);
  for (int k = 1; k <= kBoxTiles; ++k)
    rows[(k - 1) / kBoxColumns].push_back(k <= static_cast<int>(marks.size()) ? marks[k - 1] : "");
  return rows;
}

// Face 2 is the first name; faces outside the list give "Blank".
std::string colourName(int face) {
  const auto& names = engine::ColourCopyGrid::defaultNames();
  return face >= 2 && face - 2 < static_cast<int>(names.size()) ? names[face - 2] : "Blank";
}

}  // namespace levels::level06::codes
