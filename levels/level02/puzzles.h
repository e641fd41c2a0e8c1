#pragma once
// Level 2's puzzles, each placed by its view with the parameters of its instance. Every puzzle is
// named after its solved flag (the letter board after its first one), except the corner slider,
// which the game clip knows as `zm20`, the target of the four button drops.
#include "runtime/clip.h"

namespace levels::level02 {

rt::Placement cellarLock(rt::Rect box);    // zoom1,  puzzlesolved1  (4 dials)
rt::Placement ringTiles(rt::Rect box);     // zoom3,  puzzlesolved2  (swap board, a ring of 8)
rt::Placement sunMoonBox(rt::Rect box);    // zoom7,  puzzlesolved3  (listed sequence, 2 buttons)
rt::Placement letterBoard(rt::Rect box);   // zoom9,  puzzlesolved4..6 (three stages)
rt::Placement numberSlider(rt::Rect box);  // zoom10, puzzlesolved7  (slide board, skip copy)
rt::Placement rowTiles(rt::Rect box);      // zoom12, puzzlesolved8  (swap board, a row of 6)
rt::Placement strongbox(rt::Rect box);     // zoom14, puzzlesolved9  (6 dials, needs obj_hit4)
rt::Placement deskLock(rt::Rect box);      // zoom16, puzzlesolved10 (5 dials)
rt::Placement gaugePanel(rt::Rect box);    // main3,  puzzlesolved11 (gauge lock, never opens)
rt::Placement pressPanel(rt::Rect box);    // zoom18, puzzlesolved12 (press counts)
rt::Placement colourBox(rt::Rect box);     // zoom20, puzzlesolved13 (listed sequence, 5 buttons)
rt::Placement cornerSlider(rt::Rect box, bool skipCopy = false);  // zoom21, puzzlesolved14
rt::Placement vaultLock(rt::Rect box);     // zoom23, puzzlesolved15 (5 dials)
rt::Placement bookLock(rt::Rect box);      // zoom25, puzzlesolved16 (3 dials)
rt::Placement leftRightBox(rt::Rect box);  // zoom27, puzzlesolved17 (listed sequence, 2 buttons)

// The corner slider's name on the game clip, the target of the button drops.
extern const char* const kCornerSliderName;

}  // namespace levels::level02
