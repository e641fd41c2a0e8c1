#pragma once
// Level 9's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the tap-once grid, which the game clip knows as `puzz`
// (its reset reaches the tiles through that name).
#include "runtime/clip.h"

namespace levels::level09 {

rt::Placement gridBoard(rt::Rect box);    // zoom2,  puzzlesolved1 (5 x 5 slide board, a skip copy)
rt::Placement gaugeLock(rt::Rect box);    // zoom5,  puzzlesolved2 (four gauges, needs the Clue 3)
rt::Placement pressLock(rt::Rect box);    // zoom7,  puzzlesolved3 (press counts)
rt::Placement trackBoard(rt::Rect box);   // zoom9,  puzzlesolved4 (two rings, a skip copy)
rt::Placement tokenTrack(rt::Rect box);   // zoom12, puzzlesolved5
rt::Placement tapGrid(rt::Rect box);      // zoom14, puzzlesolved6 (`puzz`)
rt::Placement jigsaw(rt::Rect box);       // zoom15, puzzlesolved7 (behind a cover)
rt::Placement latinSquare(rt::Rect box);  // zoom16, puzzlesolved8
rt::Placement noteLock(rt::Rect box);     // zoom19, puzzlesolved9 (two dials, needs the note)
rt::Placement eightBoard(rt::Rect box);   // zoom20, puzzlesolved10 (eight places, needs the Clue 7)
rt::Placement fiveDialLock(rt::Rect box); // zoom23, puzzlesolved11

}  // namespace levels::level09
