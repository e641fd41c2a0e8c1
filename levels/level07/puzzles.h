#pragma once
// Level 7's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the tap grid `puzz` (its reset finds its tiles under that
// name).
#include "runtime/clip.h"

namespace levels::level07 {

rt::Placement coverLock(rt::Rect box);    // zoom3,  puzzlesolved1 (cover, 5 dials, needs obj_hit4)
rt::Placement flipBoard(rt::Rect box);    // zoom5,  puzzlesolved2 (cover, 8-tile flip board, skip copy)
rt::Placement drawerLock(rt::Rect box);   // zoom7,  puzzlesolved3 (3 dials, uses item 7)
rt::Placement twoButtons(rt::Rect box);   // zoom8,  puzzlesolved4 (2 buttons, uses item 1)
rt::Placement tapGrid(rt::Rect box);      // zoom13, puzzlesolved5 (cover, 16 tiles, `puzz`, uses item 11)
rt::Placement safeLock(rt::Rect box);     // zoom15, puzzlesolved6 (6 dials)
rt::Placement fiveButtons(rt::Rect box);  // zoom17, puzzlesolved7 (5 buttons, 16 presses)
rt::Placement slideSwap(rt::Rect box);    // zoom18, puzzlesolved8 (16-tile swap board, skip copy)

}  // namespace levels::level07
