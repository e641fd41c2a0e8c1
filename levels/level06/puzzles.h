#pragma once
// Level 6's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except those the game clip knows by another name: the tap grids
// `puzz` and `box`, whose wrong taps turn their tiles face down through that name, and the card
// reader `zm10`, the Access card's drop target.
#include "runtime/clip.h"

namespace levels::level06 {

rt::Placement pressPanel(rt::Rect box);   // zoom3,  puzzlesolved1  (press counts, needs obj_hit4)
rt::Placement coverLock(rt::Rect box);    // zoom9,  puzzlesolved2  (cover, 5 dials, needs obj_hit12)
rt::Placement orderLock(rt::Rect box);    // zoom10, puzzlesolved3  (index order, the four Cards)
rt::Placement tileGrid(rt::Rect box);     // zoom13, puzzlesolved4  (`puzz`, 12 of 16 tiles)
rt::Placement colourGrid(rt::Rect box);   // zoom15, puzzlesolved5  (colour copy, skip copy)
rt::Placement groupGrid(rt::Rect box);    // zoom17, puzzlesolved6  (`box`, cover, groups in order)
rt::Placement buttonLock(rt::Rect box);   // zoom19, puzzlesolved7  (cover, 5 dials)
rt::Placement twoDials(rt::Rect box);     // zoom22, puzzlesolved8  (2 dials, needs obj_hit11)
rt::Placement cardReader(rt::Rect box);   // zoom23, puzzlesolved9  (`zm10`: reader, then keypad)
rt::Placement pegBoard(rt::Rect box);     // zoom24, puzzlesolved10 (peg solitaire, skip copy)
rt::Placement bagLock(rt::Rect box);      // zoom25, puzzlesolved11 (5 dials, needs Clue 19)
rt::Placement exitKeypad(rt::Rect box);   // zoom27, puzzlesolved12 (clip keys, needs Clue 21)
rt::Placement fourDials(rt::Rect box);    // zoom35, puzzlesolved14 (4 dials, needs Clue 7)

}  // namespace levels::level06
