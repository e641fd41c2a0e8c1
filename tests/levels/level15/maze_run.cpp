/*
 * Solves the arrow maze from the running clip's own parameters and plays the holds found, stopping
 * early if the clip or a solution is missing.
 */
#include "maze_run.h"

#include "engine/kinds/held_arrow_maze.h"
#include "tests/engine/kinds/maze_search.h"

namespace levels::test {

void runMaze(LevelSession& s) {
  auto* maze = dynamic_cast<engine::HeldArrowMaze*>(s.find("puzzlesolved5"));
  ASSERT_NE(maze, nullptr);
  const auto way = engine::test::solveMaze(maze->params());
  ASSERT_TRUE(way) << "the maze has no way to its goal";
  for (const auto& hold : *way) engine::test::holdArrow(s.runtime(), *maze, hold);
  s.wait(200);
}

}  // namespace levels::test
