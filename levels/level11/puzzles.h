#pragma once
// Level 11's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the tap grid `puzz`, whose wrong taps turn its tiles face
// down through that name.
#include <vector>

#include "runtime/clip.h"

namespace levels::level11 {

rt::Placement doorLock(rt::Rect box);     // zoom2,  puzzlesolved1  (4 dials, needs Clue 1)
rt::Placement clothLock(rt::Rect box);    // zoom9,  puzzlesolved2  (5 dials)
rt::Placement shelfLock(rt::Rect box);    // zoom11, puzzlesolved3  (5 dials, needs obj_hit4)
rt::Placement slideBoard(rt::Rect box);   // zoom13, puzzlesolved4  (6 x 6, plain twin)
rt::Placement pressLock(rt::Rect box);    // zoom15, puzzlesolved5  (press counts)
rt::Placement caseLock(rt::Rect box);     // zoom17, puzzlesolved6  (5 dials, needs Clue 10)
// zoom21: the three group locks (puzzlesolved7, 8, 9) and the box `puz` they open together.
std::vector<rt::Placement> lockGroup();
rt::Placement tapGrid(rt::Rect box);      // zoom27, puzzlesolved10 (`puzz`, needs obj_hit22)
// zoom26, puzzlesolved11: the final cabinet behind its cover; its escape's last frame ends play.
rt::Placement finalCabinet();

}  // namespace levels::level11
