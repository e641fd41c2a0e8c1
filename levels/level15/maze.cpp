#include "levels/level15/maze.h"

#include "levels/kit/kit.h"

namespace levels::level15 {

// A stand-in until the held-arrow maze is on this branch: a one-dial latch with the maze's
// solved flag and rewards, so the level can be played through meanwhile.
rt::Placement arrowMaze(rt::Rect box) {
  return kit::dialLock(kit::puzzle("puzzlesolved5", {}, {}, {kit::reward(9, {40, 150, 120, 60}), kit::reward(40, {200, 150, 120, 60})}, 2),
                       {2}, box);
}

}  // namespace levels::level15
