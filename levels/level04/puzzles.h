#pragma once
// Level 4's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag; the doll stand is `zm11`, the target of the doll drops.
#include "runtime/clip.h"

namespace levels::level04 {

rt::Placement tileLock(rt::Rect box);        // zoom6,  puzzlesolved1  (6 tiles; ends in main1)
rt::Placement orderedPress(rt::Rect box);    // zoom7,  puzzlesolved2  (index order, 10 buttons)
rt::Placement cabinetLock(rt::Rect box);     // zoom8,  puzzlesolved3  (5 dials)
rt::Placement gaugeLock(rt::Rect box);       // zoom11, puzzlesolved4  (6 gauges)
rt::Placement safeLock(rt::Rect box);        // zoom13, puzzlesolved5  (5 dials)
rt::Placement dealBoard(rt::Rect box, bool skipCopy = true);  // zoom17, puzzlesolved6
rt::Placement swapBoard(rt::Rect box, bool skipCopy = true);  // zoom18, puzzlesolved7
rt::Placement buttonSequence(rt::Rect box);  // zoom21, puzzlesolved8  (listed, 4 buttons)
rt::Placement chestLock(rt::Rect box);       // zoom23, puzzlesolved9  (5 dials)
rt::Placement lidLock(rt::Rect box);         // iner2,  puzzlesolved10 (4 dials behind a lid)
rt::Placement dollStand(rt::Rect box);       // zoom25, zm11

// The doll stand's name on the game clip, the target of the doll drops.
extern const char* const kStandName;

}  // namespace levels::level04
