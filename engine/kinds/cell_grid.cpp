/*
 * Lays out square cells on a board: gridOf() finds the extent from the places cellPlace() gives,
 * and box() fits that extent to the board size.
 */
#include "engine/kinds/cell_grid.h"

#include <algorithm>

namespace engine {

rt::Rect CellGrid::box(rt::Point at, double w, double h) const {
  // The tighter direction decides: 3 x 3 cells on a 300 x 300 board could be 88 wide but only 80
  // high, so they are 80, and left becomes 24.
  const double size =
      std::min((w - 2 * margin - gap * (columns - 1)) / columns, (h - top - margin - gap * (rows - 1)) / rows);
  const double left = (w - (columns * size + (columns - 1) * gap)) / 2;
  return {left + at.x * (size + gap), top + at.y * (size + gap), size, size};
}

rt::Point cellPlace(const std::vector<rt::Point>& places, int columns, int number) {
  // Numbers must start at 1. Without a given place, cell 5 in 3 columns lands at column 1, row 1.
  if (number - 1 < static_cast<int>(places.size())) return places[number - 1];
  const int cols = std::max(1, columns);
  return {static_cast<double>((number - 1) % cols), static_cast<double>((number - 1) / cols)};
}

CellGrid gridOf(const std::vector<rt::Point>& places, int columns, int cells) {
  CellGrid grid;
  for (int k = 1; k <= cells; ++k) {
    const rt::Point at = cellPlace(places, columns, k);
    // Growing from 1 x 1 means that even no cells leave box() a divisor above 0.
    grid.columns = std::max(grid.columns, at.x + 1);
    grid.rows = std::max(grid.rows, at.y + 1);
  }
  return grid;
}

std::vector<int> cellFrames(int cells, const std::function<rt::Clip*(int)>& cell) {
  std::vector<int> out;
  for (int k = 1; k <= cells; ++k) {
    rt::Clip* c = cell(k);
    // One missing cell empties the whole result, so a caller never gets a partial list.
    if (!c) return {};
    out.push_back(c->currentFrame());
  }
  return out;
}

void clearCellGlow(int cells, const std::function<rt::Clip*(int)>& cell) {
  for (int k = 1; k <= cells; ++k)
    if (rt::Clip* c = cell(k)) c->glow.reset();
}

}  // namespace engine
