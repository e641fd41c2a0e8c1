#pragma once
// The arrow maze of zoom13 (puzzlesolved5): a token steered by four held arrows through walls to
// the goal; its solved view holds an Object (object9) and a Clue (object40).
#include "runtime/clip.h"

namespace levels::level15 {

rt::Placement arrowMaze(rt::Rect box);

}  // namespace levels::level15
