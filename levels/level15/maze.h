#pragma once
// The arrow maze of zoom13 (puzzlesolved5), a skip copy: a token steered by four held arrows
// through 77 walls to the goal; its solved view holds an Object (object9) and a Clue (object40).
#include "engine/kinds/held_arrow_maze.h"
#include "runtime/clip.h"

namespace levels::level15 {

engine::HeldArrowMazeParams mazeParams();  // inside the level's declaration (its rewards' captions)
rt::Placement arrowMaze(rt::Rect box);

}  // namespace levels::level15
