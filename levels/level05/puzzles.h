#pragma once
// Level 5's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the three the game clip knows by another name: the tap-once
// grid `puzz` (its reset finds its tiles under that name), the socket panel `zm19` (the target of
// three drops).
#include "runtime/clip.h"

namespace levels::level05 {

rt::Placement pictureLock(rt::Rect box);   // zoom1,  puzzlesolved1  (5 dials)
rt::Placement placement(rt::Rect box);     // zoom2,  puzzlesolved2  (drag placement, 6 pieces)
rt::Placement chestLock(rt::Rect box);     // zoom4,  puzzlesolved3  (5 dials, needs obj_hit4)
rt::Placement jigsaw(rt::Rect box);        // zoom6,  puzzlesolved4  (drag jigsaw, 11 pieces)
rt::Placement weatherGrid(rt::Rect box);   // zoom7,  puzzlesolved5  (tap-once grid, `puzz`)
rt::Placement cabinetLock(rt::Rect box);   // zoom9,  puzzlesolved6  (5 dials, needs obj_hit6)
rt::Placement newsLock(rt::Rect box);      // zoom10, puzzlesolved7  (5 dials, uses item 7)
rt::Placement pressPanel(rt::Rect box);    // zoom11, puzzlesolved8  (press counts, uses item 9)
rt::Placement socketPanel(rt::Rect box);   // zoom12, puzzlesolved9  (`zm19`: sockets, then dials)
rt::Placement bookLock(rt::Rect box);      // zoom14, puzzlesolved10 (3 dials, uses item 3)
rt::Placement slider(rt::Rect box);        // zoom17, puzzlesolved11 (sliding board, skip copy)
rt::Placement lampSwitch(rt::Rect box);    // zoom18, puzzlesolved12 (one-tap switch)
rt::Placement lampLock(rt::Rect box);      // zoom19, puzzlesolved13 (5 dials, needs the switch)
rt::Placement towerSwitch(rt::Rect box);   // zoom22, puzzlesolved14 (one-tap switch)
rt::Placement orderLock(rt::Rect box);     // zoom23, puzzlesolved15 (17 buttons, 1 to 11)
rt::Placement cupboardLock(rt::Rect box);  // zoom26, puzzlesolved16 (2 dials, uses item 12)

}  // namespace levels::level05
