#include "levels/level13/new_kinds.h"

#include "engine/kinds/held_arrow_maze.h"
#include "levels/kit/kit.h"
#include "levels/level13/count_grid.h"
#include "levels/level13/kind_codes.h"
#include "levels/level13/lamp_triple_panel.h"
#include "levels/level13/stack_columns.h"

namespace levels::level13 {

rt::Placement heldArrowMaze(rt::Rect box) {
  engine::HeldArrowMazeParams p = kind_codes::heldArrowMaze();
  p.puzzle.rewards = {kit::reward(10, {p.width / 2 - 60, p.height / 2 - 40, 120, 80})};
  // The board is drawn to its own size; the box only places it.
  return kit::named<engine::HeldArrowMaze>(p.puzzle.solvedFlag, {box.x, box.y, p.width, p.height}, p);
}
rt::Placement stackColumns(rt::Rect box) {
  StackColumnsParams p = kind_codes::stackColumns();
  return kit::named<StackColumns>(p.puzzle.solvedFlag, {box.x, box.y, p.width, p.height}, p);
}
rt::Placement lampTriplePanel(rt::Rect box) {
  LampTriplePanelParams p = kind_codes::lampTriplePanel();
  return kit::named<LampTriplePanel>(p.puzzle.solvedFlag, {box.x, box.y, p.width, p.height}, p);
}
rt::Placement countGrid(rt::Rect box) {
  // The view shows the skip copy of its two twins.
  CountGridParams p = kind_codes::countGrid(true);
  return kit::named<CountGrid>(p.puzzle.solvedFlag, {box.x, box.y, p.width, p.height}, p);
}

}  // namespace levels::level13
