#pragma once
// Where the cells of a grid board stand: square cells of one size, `gap` apart, centred across
// the board, from `top` down and at least `margin` clear of its sides and its foot.
#include <functional>
#include <vector>

#include "runtime/clip.h"

namespace engine {

struct CellGrid {
  double columns = 1, rows = 1;  // how many cells across and down
  double top = 36, margin = 12, gap = 6;

  // The box of the cell at (column, row) on a board of w x h.
  rt::Rect box(rt::Point at, double w, double h) const;
};

// The (column, row) of cell `number` (from 1): places[number - 1] where given, else row by row,
// `columns` to a row.
rt::Point cellPlace(const std::vector<rt::Point>& places, int columns, int number);

// The grid cells 1..cells take, placed as cellPlace places them.
CellGrid gridOf(const std::vector<rt::Point>& places, int columns, int cells);

// The frames cells 1..cells show (`cell` finds each; empty when one is missing).
std::vector<int> cellFrames(int cells, const std::function<rt::Clip*(int)>& cell);

// Ends the glow of cells 1..cells (a selection shown no more).
void clearCellGlow(int cells, const std::function<rt::Clip*(int)>& cell);

}  // namespace engine
