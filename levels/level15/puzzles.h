#pragma once
// Level 15's two slide boards, with the level's flags, layouts and answers (the views place them;
// the tests take the same parameters).
#include "engine/kinds/slide_board.h"

namespace levels::level15 {

// The graph board of zoom1 (puzzlesolved1): seven numbers home to the middle row; its skip copy.
engine::BoardParams graphBoard();
// The two-colour board of zoom28 (puzzlesolved12), with `RESET`; its skip copy.
engine::BoardParams colourBoard();

}  // namespace levels::level15
