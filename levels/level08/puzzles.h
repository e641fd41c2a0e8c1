#pragma once
// Level 8's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the slide board, which the game clip knows as `zm17`, the
// target of the two button drops.
#include "runtime/clip.h"

namespace levels::level08 {

rt::Placement pressLock(rt::Rect box);      // zoom4,  puzzlesolved1  (press counts)
rt::Placement coveredLeft(rt::Rect box);    // zoom6,  puzzlesolved2  (5 dials behind a cover)
rt::Placement coveredRight(rt::Rect box);   // zoom7,  puzzlesolved3  (5 dials behind a cover)
rt::Placement lightPanel(rt::Rect box, bool solvedCopy = false);  // zoom8 (and main2), puzzlesolved4
rt::Placement lampLock(rt::Rect box);       // zoom9,  puzzlesolved5  (3 dials, needs the light)
rt::Placement cabinet(rt::Rect box);        // zoom11, puzzlesolved6  (4 dials)
rt::Placement orderLock(rt::Rect box);      // zoom13, puzzlesolved7  (9 buttons in order)
rt::Placement pictureBoard(rt::Rect box, bool skipCopy = true);  // zoom14, puzzlesolved8
rt::Placement chest(rt::Rect box);          // zoom17, puzzlesolved9  (5 dials behind a cover)
rt::Placement boxLock(rt::Rect box);        // zoom18, puzzlesolved10 (5 dials, needs Clue 5)
rt::Placement buttonSafe(rt::Rect box);     // zoom20, puzzlesolved11 (4 dials, needs Clue 2)
rt::Placement smallSafe(rt::Rect box);      // zoom22, puzzlesolved12 (3 dials behind a cover)
rt::Placement slideBoard(rt::Rect box, bool skipCopy = true);    // zoom23, puzzlesolved13

// The slide board's name on the game clip, the target of the button drops.
extern const char* const kSlideBoardName;

}  // namespace levels::level08
