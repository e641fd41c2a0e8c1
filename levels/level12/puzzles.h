#pragma once
// Level 12's puzzles, each placed by its view with the parameters of its instance; every puzzle is
// named after its solved flag.
#include "runtime/clip.h"

namespace levels::level12 {

rt::Placement wallDials(rt::Rect box);     // zoom3,  puzzlesolved1  (5 dials, needs obj_hit3)
rt::Placement clockPresses(rt::Rect box);  // zoom4,  puzzlesolved2  (press counts, needs Clue 6)
rt::Placement ringGrid(rt::Rect box);      // zoom7,  puzzlesolved3  (rotation grid, skip copy)
rt::Placement fiveDials(rt::Rect box);     // zoom9,  puzzlesolved4  (5 dials)
rt::Placement switchPanel(rt::Rect box);   // zoom11, puzzlesolved5  (9 switches, needs open3)
rt::Placement clueDials(rt::Rect box);     // zoom12, puzzlesolved6  (5 dials, needs Clue 5)
rt::Placement triangleTiles(rt::Rect box); // zoom13, puzzlesolved7  (rotation grid, skip copy)
rt::Placement chestDials(rt::Rect box);    // zoom17, puzzlesolved8  (5 dials)
rt::Placement bandBoard(rt::Rect box);     // zoom19, puzzlesolved9  (three-colour swap board)
rt::Placement fourDials(rt::Rect box);     // zoom21, puzzlesolved10 (4 dials, needs obj_hit5)
rt::Placement gateLock(rt::Rect box);      // main2,  puzzlesolved11 (locked face, press counts)

}  // namespace levels::level12
