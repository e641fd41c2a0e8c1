#include "maze_run.h"

namespace levels::test {

void runMaze(LevelSession& s) { s.setDials("puzzlesolved5", {2}); s.wait(400); }

}  // namespace levels::test
