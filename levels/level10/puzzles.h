#pragma once
// Level 10's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the 15-cell slide board, which the game clip knows as `zm5`,
// the target of the Button's drop.
#include "runtime/clip.h"

namespace levels::level10 {

rt::Placement twoButtonLock(rt::Rect box);    // zoom4,  puzzlesolved1 (press counts)
rt::Placement cellarLock(rt::Rect box);       // zoom6,  puzzlesolved2 (3 dials, needs the Cloth)
rt::Placement eightDialLock(rt::Rect box);    // zoom9,  puzzlesolved3 (8 dials, needs Clue 8)
rt::Placement fourDialLock(rt::Rect box);     // zoom12, puzzlesolved4 (4 dials)
rt::Placement swapBoard(rt::Rect box);        // zoom13, puzzlesolved5 (15 cells, closed until a Button)
rt::Placement fiveDialLock(rt::Rect box);     // zoom17, puzzlesolved6 (5 dials)
rt::Placement treeBoard(rt::Rect box);        // zoom19, puzzlesolved7 (16 cells on a tree)
rt::Placement towerLock(rt::Rect box);        // zoom20, puzzlesolved8 (3 dials and a loose fourth)
rt::Placement cabinetLock(rt::Rect box);      // zoom22, puzzlesolved9 (button order behind a door)
rt::Placement eightButtonLock(rt::Rect box);  // zoom23, puzzlesolved10 (press counts, needs Clues 9 to 12)
rt::Placement sixDialLock(rt::Rect box);      // zoom24, puzzlesolved11 (6 dials, needs Clue 5)
rt::Placement keypad(rt::Rect box);           // zoom25, puzzlesolved12 (the way out)

// The 15-cell slide board's name on the game clip, the target of the Button's drop.
extern const char* const kSwapBoardName;

}  // namespace levels::level10
