#pragma once
// Where level 13's four puzzles of their own kinds stand: the held-arrow maze, the stacking
// columns, the lamp panel and the count grid, each with its instance's parameters.
#include "runtime/clip.h"

namespace levels::level13 {

rt::Placement heldArrowMaze(rt::Rect box);    // zoom4,  puzzlesolved4  (reward object10, skip copy)
rt::Placement stackColumns(rt::Rect box);     // zoom7,  puzzlesolved7  (skip copy)
rt::Placement lampTriplePanel(rt::Rect box);  // zoom8,  puzzlesolved8  (needs puzzlesolved7, reward object27)
rt::Placement countGrid(rt::Rect box);        // zoom27, puzzlesolved17 (reward object12, skip copy)

}  // namespace levels::level13
