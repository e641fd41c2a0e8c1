#pragma once
// The arrow maze of zoom13 steered to its goal, as a player holds the arrows.
#include "../level_session.h"

namespace levels::test {

void runMaze(LevelSession& s);

}  // namespace levels::test
