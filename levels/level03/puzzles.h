#pragma once
// Level 3's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag, except the ring-and-hub board, which the game clip knows as `zm5`,
// the target of the Object's drop.
#include "runtime/clip.h"

namespace levels::level03 {

rt::Placement feederBoard(rt::Rect box);   // zoom5,  puzzlesolved1 (slide board fed through a1, skip copy)
rt::Placement ringBoard(rt::Rect box);     // zoom6,  puzzlesolved2 (behind the Object's socket, skip copy)
rt::Placement bookLock(rt::Rect box);      // zoom9,  puzzlesolved3 (4 dials, needs the stamped book)
rt::Placement hallLock(rt::Rect box);      // zoom11, puzzlesolved4 (5 dials)
rt::Placement tableLock(rt::Rect box);     // zoom12, puzzlesolved5 (5 dials, needs the laid clue)
rt::Placement hubBoard(rt::Rect box);      // zoom14, puzzlesolved6 (slide board, skip copy)
rt::Placement cabinetLock(rt::Rect box);   // zoom15, puzzlesolved7 (5 dials, needs item 10)
rt::Placement starBoard(rt::Rect box);     // zoom17, puzzlesolved8 (slide board, two holes)
rt::Placement pressPanel(rt::Rect box);    // zoom19, puzzlesolved9 (press counts behind a cover)
rt::Placement chestLock(rt::Rect box);     // zoom22, puzzlesolved10 (5 dials)

// The ring-and-hub board's name on the game clip, the target of the Object's drop.
extern const char* const kRingBoardName;

}  // namespace levels::level03
