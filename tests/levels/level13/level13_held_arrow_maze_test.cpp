// Level 13's maze: its board as the table gives it (eighteen walls, eight traps), a way from the
// start to the goal found by a search over held arrows and played on the clip to the solved view,
// and a board a person can read (the layout check, unsolved and solved).
#include <gtest/gtest.h>

#include <set>

#include "levels/level13/kind_codes.h"
#include "tests/levels/level13/readable.h"
#include "tests/engine/kinds/maze_search.h"

namespace levels::level13 {
namespace {

using engine::HeldArrowMaze;
using engine::test::KindsTest;
using engine::test::MazeHold;

using Level13MazeTest = KindsTest;

TEST_F(Level13MazeTest, TheBoardHasItsEighteenWallsEightTrapsAndOneGoal) {
  auto maze = show<HeldArrowMaze>(kind_codes::heldArrowMaze());
  EXPECT_EQ(maze->name(), "puzzlesolved4");
  for (int k = 1; k <= 26; ++k) EXPECT_NE(maze->board()->child("h" + std::to_string(k)), nullptr) << k;
  EXPECT_EQ(maze->board()->child("h27"), nullptr);
  EXPECT_NE(maze->board()->child("ok"), nullptr);
  EXPECT_NE(maze->token()->child("hit"), nullptr);
  // Nothing of the board lies outside the clip, and the arrows lie outside the walled floor.
  rt::Rect floor;
  for (const rt::Rect& wall : maze->params().walls) floor = floor.united(wall);
  EXPECT_GE(floor.x, 0);
  EXPECT_LE(floor.x + floor.w, maze->w);
  for (const rt::Rect& arrow : maze->params().arrows) EXPECT_FALSE(arrow.intersects(floor));
}

TEST_F(Level13MazeTest, TheGoalCanBeReachedByHeldArrowsAndTheWayPlaysToTheSolvedView) {
  const auto board = kind_codes::heldArrowMaze();
  std::size_t reached = 0;
  const auto way = engine::test::solveMaze(board, &reached);
  ASSERT_TRUE(way) << "no way to the goal among " << reached << " positions";
  int total = 0;
  for (const MazeHold& h : *way) total += h.frames;
  // Long enough to be a maze, short enough for a player (34 seconds at 24 frames a second).
  EXPECT_GT(total, 400);
  EXPECT_LT(total, 1200);

  auto maze = show<HeldArrowMaze>(board);
  for (const MazeHold& h : *way) engine::test::holdArrow(*runtime, *maze, h);
  EXPECT_TRUE(level->stored("puzzlesolved4"));
  EXPECT_EQ(maze->currentFrame(), 2);
  EXPECT_TRUE(maze->child("object10")->visible);
}

TEST_F(Level13MazeTest, EveryTrapLiesWhereTheTokenCanRunIntoIt) {
  // A trap walled off from every way would only be decoration: each one sends the token home
  // from some place the token can reach.
  auto board = kind_codes::heldArrowMaze();
  board.goal = {-100, -100, 1, 1};
  std::set<std::pair<double, double>> seen{{board.token.x, board.token.y}};
  std::vector<rt::Point> open{{board.token.x, board.token.y}};
  std::vector<bool> sprung(board.traps.size());
  while (!open.empty()) {
    const rt::Point at = open.back();
    open.pop_back();
    for (int arrow = 1; arrow <= 4; ++arrow) {
      const auto step = HeldArrowMaze::stepFrom(board, at, arrow);
      if (step.outcome == HeldArrowMaze::Outcome::Trap) {
        // The hit area where the step took it: down, up, right, left.
        const double dx[] = {0, 0, 0, 2, -2}, dy[] = {0, 2, -2, 0, 0};
        const rt::Rect hit{at.x + dx[arrow] + board.tokenHit.x, at.y + dy[arrow] + board.tokenHit.y, board.tokenHit.w,
                           board.tokenHit.h};
        for (std::size_t k = 0; k < board.traps.size(); ++k) sprung[k] = sprung[k] || hit.intersects(board.traps[k]);
      }
      if (seen.insert({step.at.x, step.at.y}).second) open.push_back(step.at);
    }
  }
  for (std::size_t k = 0; k < sprung.size(); ++k) EXPECT_TRUE(sprung[k]) << "trap h" << 19 + k;
}

TEST_F(Level13MazeTest, ThePlayerCanReadTheBoardAndItsSolvedView) {
  level->shell = true;
  auto maze = show<HeldArrowMaze>(kind_codes::heldArrowMaze(), {100, 40});
  expectReadable(stage(), "level13_maze");
  leave(*maze);
  level->set("puzzlesolved4");
  show<HeldArrowMaze>(kind_codes::heldArrowMaze(), {100, 40});
  expectReadable(stage(), "level13_maze_solved");
}

}  // namespace
}  // namespace levels::level13
