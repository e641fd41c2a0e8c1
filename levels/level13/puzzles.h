#pragma once
// Level 13's puzzles built on the shared kinds, each placed by its view with the parameters of its
// instance; every puzzle is named after its solved flag, except the twelve dials of `zm3`, which
// a drop rule opens.
#include "runtime/clip.h"

namespace levels::level13 {

rt::Placement handcuffDials(rt::Rect box);  // zoom1,  puzzlesolved1  (2 dials, the joined pieces)
rt::Placement pieceDials(rt::Rect box);     // zoom2,  puzzlesolved2  (6 dials, the joined pieces)
rt::Placement twelveDials(rt::Rect box);    // zoom3,  puzzlesolved3  (`zm3`, 12 dials behind item 8)
rt::Placement cabinetDials(rt::Rect box);   // zoom10, puzzlesolved9  (6 dials, needs item 30)
rt::Placement shelfDials(rt::Rect box);     // zoom12, puzzlesolved10 (6 dials, needs item 9)
rt::Placement fiveDials(rt::Rect box);      // zoom14, puzzlesolved11 (5 dials, needs zoom13 seen)
rt::Placement threeDials(rt::Rect box);     // zoom26, puzzlesolved16 (3 dials, needs zoom25 seen)
rt::Placement sixteenDials(rt::Rect box);   // zoom28, puzzlesolved18 (16 dials, needs obj_hit29)
rt::Placement fourDials(rt::Rect box);      // zoom31, puzzlesolved19 (4 dials, needs zoom30 seen)
rt::Placement cupboardDials(rt::Rect box);  // zoom32, puzzlesolved20 (5 dials, needs item 17)
rt::Placement bulletDials(rt::Rect box);    // zoom35, puzzlesolved21 (3 dials, needs zoom34 seen)

rt::Placement leftKeypad(rt::Rect box);     // zoom5,  puzzlesolved5  (behind a cover, to main2)
rt::Placement rightKeypad(rt::Rect box);    // zoom6,  puzzlesolved6  (behind a cover, to main2)
rt::Placement gateKeypad(rt::Rect box);     // zoom37, puzzlesolved22 (needs item 20, to main5)
rt::Placement pressOrder(rt::Rect box);     // zoom20, puzzlesolved13 (12 presses, needs obj_hit21)
rt::Placement colourCopy(rt::Rect box);     // zoom17, puzzlesolved12 (stepping source, needs zoom16 seen)
rt::Placement slideBoard(rt::Rect box);     // zoom24, puzzlesolved15 (one tap, saved, skip copy)
rt::Placement swapBoard(rt::Rect box);      // zoom23, puzzlesolved14 (free swap, needs item 19)

}  // namespace levels::level13
