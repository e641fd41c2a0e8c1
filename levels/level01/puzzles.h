#pragma once
// Level 1's twelve puzzles, each placed by its view with the parameters of its instance. Every
// puzzle is named after its solved flag, except the keypad, which is the card target `zm4`.
#include "runtime/clip.h"

namespace levels::level01 {

rt::Placement lightSwitch(rt::Rect box);   // zoom1,  puzzlesolved1  (TapSwitch)
rt::Placement bigLock(rt::Rect box);       // zoom3,  puzzlesolved2  (12 dials)
rt::Placement safeLock(rt::Rect box);      // zoom5,  puzzlesolved3  (4 dials, uses the safe note)
rt::Placement smallBoxLock(rt::Rect box);  // zoom6,  puzzlesolved4  (3 dials, skip copy)
rt::Placement tray(rt::Rect box);          // zoom12, puzzlesolved5  (drag placement, skip copy)
rt::Placement cabinetLock(rt::Rect box);   // zoom14, puzzlesolved6  (4 dials)
rt::Placement lampPanel(rt::Rect box);     // zoom15, puzzlesolved7  (sequence lock, 42 buttons)
rt::Placement compassBoard(rt::Rect box);  // zoom16, puzzlesolved8  (slide board, skip copy)
rt::Placement hallLock(rt::Rect box);      // zoom18, puzzlesolved9  (6 dials)
rt::Placement swapBoard(rt::Rect box);     // zoom23, puzzlesolved10 (swap board)
rt::Placement keypad(rt::Rect box);        // zoom24, puzzlesolved11 (keypad behind the card reader)
rt::Placement workbenchLock(rt::Rect box); // zoom10, puzzlesolved12 (3 dials)

// The keypad's name: it is also the drop target of the access card.
extern const char* const kKeypadPath;

}  // namespace levels::level01
