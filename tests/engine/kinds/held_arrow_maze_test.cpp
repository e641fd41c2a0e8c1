// Held-arrow mazes: holds of an arrow against walls, traps and the goal in both forms (goal first
// with a one-step push-back; walls first with a longer push-back and dead arrows while one is
// held), the release, the start on every visit, the solved view, the paid skip during a motion,
// and a level-15-like board that the search solves and the clip then plays to its goal.
#include <gtest/gtest.h>

#include "levels/level13/kind_codes.h"
#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/maze_search.h"

namespace engine::test {
namespace {

// A small board: the token at (100, 100), a wall 22 px to its right, a trap 22 px below its hit
// area and the goal 30 px above it, open to the left.
HeldArrowMazeParams smallBoard() {
  HeldArrowMazeParams p;
  p.puzzle.solvedFlag = "puzzlesolved4";
  p.puzzle.rewards = {{10, "Clue"}};
  p.puzzle.skip.offered = true;
  p.token = {100, 100, 20, 20};
  p.tokenHit = {2, 2, 16, 16};
  p.walls = {{140, 80, 10, 60}};
  p.traps = {{90, 140, 40, 10}};
  p.goal = {95, 60, 30, 10};
  p.arrows = {rt::Rect{460, 234, 60, 56}, rt::Rect{460, 110, 60, 56}, rt::Rect{524, 172, 60, 56},
              rt::Rect{396, 172, 60, 56}};
  return p;
}

// Level 15's form: 3 px steps, a 5 px push-back, walls before the goal, arrows dead while held,
// the win 100 ms after the goal, the hidden mark and blocker.
HeldArrowMazeParams wallsFirst(HeldArrowMazeParams p) {
  p.step = 3;
  p.pushBack = 5;
  p.goalFirst = false;
  p.arrowsDeadWhileHeld = true;
  p.winDelayMs = 100;
  p.extras = true;
  p.traps.clear();
  return p;
}

class HeldArrowMazeTest : public KindsTest {
 protected:
  void frames(int n) { displayFrames(*runtime, n); }
  void press(HeldArrowMaze& maze, int arrow) {
    const rt::Point p = centre(*maze.arrow(arrow));
    stage().pointerDown(p.x, p.y);
  }
  void release() { stage().pointerUp(790, 470); }
  void hold(HeldArrowMaze& maze, const MazeHold& h) { holdArrow(*runtime, maze, h); }
  // The token's place on the board, relative to the board.
  static rt::Point at(const HeldArrowMaze& maze) { return maze.tokenAt(); }
};

struct HoldCase {
  const char* what;
  std::function<HeldArrowMazeParams()> board;
  std::vector<MazeHold> holds;  // the last one is not released
  rt::Point at;                 // the token afterwards
  bool moving;
  bool solved;
};

const std::vector<HoldCase>& holdCases() {
  using D = HeldArrowMaze::Direction;
  static const std::vector<HoldCase> cases{
      {"2 px a displayed frame while held", smallBoard, {{D::Right, 5}}, {110, 100}, true, false},
      {"the other way too", smallBoard, {{D::Left, 7}}, {86, 100}, true, false},
      {"a wall undoes the step that touched it and stops", smallBoard, {{D::Right, 20}}, {122, 100}, false, false},
      {"against the wall, holding towards it leaves it there", smallBoard, {{D::Right, 20}, {D::Right, 6}}, {122, 100},
       false, false},
      {"a trap sends it to the start and stops it", smallBoard, {{D::Left, 3}, {D::Down, 20}}, {100, 100}, false, false},
      {"the goal wins", smallBoard, {{D::Up, 16}}, {100, 68}, false, true},
      {"the goal and a wall in one frame: the goal first",
       [] {
         auto p = smallBoard();
         p.walls.push_back({0, 40, 300, 31});
         return p;
       },
       {{D::Up, 16}}, {100, 68}, false, true},
      {"a wall and a trap in one frame: the wall",
       [] {
         auto p = smallBoard();
         p.traps.push_back(p.walls[0]);
         return p;
       },
       {{D::Right, 20}}, {122, 100}, false, false},
      {"walls first: 3 px steps, 5 px back, 2 px short of where it stood", [] { return wallsFirst(smallBoard()); },
       {{D::Right, 12}}, {119, 100}, false, false},
      {"walls first: the goal and a wall in one frame push it back and do not win",
       [] {
         auto p = wallsFirst(smallBoard());
         p.walls.push_back({0, 40, 300, 31});
         return p;
       },
       {{D::Up, 12}}, {100, 72}, false, false},
  };
  return cases;
}

TEST_F(HeldArrowMazeTest, HoldTable) {
  for (const auto& c : holdCases()) {
    SCOPED_TRACE(c.what);
    fresh();
    auto maze = show<HeldArrowMaze>(c.board());
    for (std::size_t k = 0; k < c.holds.size(); ++k) {
      press(*maze, c.holds[k].arrow);
      frames(c.holds[k].frames);
      if (k + 1 < c.holds.size()) release();
    }
    if (!c.solved) {
      EXPECT_EQ(at(*maze).x, c.at.x);
      EXPECT_EQ(at(*maze).y, c.at.y);
      EXPECT_EQ(maze->moving(), c.moving);
    }
    const bool late = c.board().winDelayMs > 0;
    if (late) advance(120);
    EXPECT_EQ(level->stored("puzzlesolved4"), c.solved);
    EXPECT_EQ(maze->currentFrame(), c.solved ? 2 : 1);
    EXPECT_FALSE(level->locked) << "the maze takes no input lock";
    // The model the search uses agrees with the clip.
    rt::Point model{c.board().token.x, c.board().token.y};
    bool won = false;
    for (const auto& h : c.holds) {
      for (int f = 0; f < h.frames && !won; ++f) {
        const auto step = HeldArrowMaze::stepFrom(c.board(), model, h.arrow);
        won = step.outcome == HeldArrowMaze::Outcome::Goal;
        model = step.at;
        if (step.outcome != HeldArrowMaze::Outcome::Moved) break;
      }
    }
    EXPECT_EQ(won, c.solved);
    if (!c.solved) {
      EXPECT_EQ(model.x, c.at.x);
      EXPECT_EQ(model.y, c.at.y);
    }
  }
}

TEST_F(HeldArrowMazeTest, TheReleaseAnywhereStopsTheTokenAndAQuickTapMovesNothing) {
  auto maze = show<HeldArrowMaze>(smallBoard());
  press(*maze, HeldArrowMaze::Left);
  release();
  frames(3);
  EXPECT_EQ(at(*maze).x, 100);
  press(*maze, HeldArrowMaze::Left);
  frames(3);
  release();
  frames(3);
  EXPECT_EQ(at(*maze).x, 94);
  EXPECT_FALSE(maze->moving());
  EXPECT_TRUE(maze->arrowsHooked()) << "the arrows stay bound";
  // A pointer that leaves the stage lets go of the arrow as well.
  press(*maze, HeldArrowMaze::Left);
  frames(1);
  stage().pointerLeave();
  frames(3);
  EXPECT_EQ(at(*maze).x, 92);
}

TEST_F(HeldArrowMazeTest, EveryVisitStartsTheTokenAtItsPlaceAndOnlyTheFlagIsSaved) {
  auto maze = show<HeldArrowMaze>(smallBoard());
  EXPECT_EQ(maze->token()->currentFrame(), 2);
  hold(*maze, {HeldArrowMaze::Left, 10});
  press(*maze, HeldArrowMaze::Left);
  leave(*maze);
  frames(3);  // no step outlives the view, no stage handler is left behind
  EXPECT_FALSE(stage().hasListener(rt::PointerType::Release, "upclick_fun"));
  release();
  auto again = show<HeldArrowMaze>(smallBoard());
  EXPECT_EQ(at(*again).x, 100);
  EXPECT_EQ(at(*again).y, 100);
  EXPECT_TRUE(level->store.empty());
  hold(*again, {HeldArrowMaze::Up, 16});
  EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved4"});
}

TEST_F(HeldArrowMazeTest, ASolvedMazeOpensOnItsSolvedViewWithTheRewardUntilTaken) {
  level->set("puzzlesolved4");
  auto maze = show<HeldArrowMaze>(smallBoard());
  EXPECT_EQ(maze->currentFrame(), 2);
  EXPECT_TRUE(maze->child("object10")->visible);
  EXPECT_EQ(maze->board(), nullptr);
  leave(*maze);
  level->set("obj_taken10");
  EXPECT_FALSE(show<HeldArrowMaze>(smallBoard())->child("object10")->visible);
}

TEST_F(HeldArrowMazeTest, TheSkipShowsOnlyInsideTheShell) {
  EXPECT_FALSE(show<HeldArrowMaze>(smallBoard())->child("skip")->visible);
  fresh();
  level->shell = true;
  EXPECT_TRUE(show<HeldArrowMaze>(smallBoard())->child("skip")->visible);
}

TEST_F(HeldArrowMazeTest, APaidSkipDuringAMotionStopsItFirstAndShowsTheSolvedView200MsLater) {
  level->shell = true;
  level->coins = 30;
  auto maze = show<HeldArrowMaze>(smallBoard());
  tap(*maze->child("skip"));
  press(*maze, HeldArrowMaze::Up);
  frames(2);
  ASSERT_TRUE(level->confirmSkip());
  EXPECT_EQ(level->coins, 5);
  EXPECT_TRUE(level->stored("puzzlesolved4"));
  EXPECT_FALSE(maze->moving());
  EXPECT_FALSE(maze->arrowsHooked());
  const double y = at(*maze).y;
  advance(190);
  EXPECT_EQ(at(*maze).y, y) << "the token stands still after the skip";
  EXPECT_EQ(maze->currentFrame(), 1);
  advance(20);
  EXPECT_EQ(maze->currentFrame(), 2);
  release();
}

TEST_F(HeldArrowMazeTest, WallsFirstTheArrowsAreDeadWhileOneIsHeld) {
  auto maze = show<HeldArrowMaze>(wallsFirst(smallBoard()));
  EXPECT_FALSE(maze->board()->child("t1")->visible);
  EXPECT_FALSE(maze->child("hide_mc1")->visible);
  press(*maze, HeldArrowMaze::Left);
  EXPECT_FALSE(maze->arrowsHooked());
  frames(2);
  release();
  EXPECT_TRUE(maze->arrowsHooked());
  EXPECT_EQ(at(*maze).x, 94);
  press(*maze, HeldArrowMaze::Right);
  frames(20);
  EXPECT_FALSE(maze->moving()) << "stopped by the wall";
  EXPECT_TRUE(maze->arrowsHooked()) << "a wall hooks them again";
  release();
}

TEST_F(HeldArrowMazeTest, WallsFirstTheWinFollows100MsAfterTheGoalAlsoWhenTheViewIsLeft) {
  auto maze = show<HeldArrowMaze>(wallsFirst(smallBoard()));
  press(*maze, HeldArrowMaze::Up);
  frames(11);
  EXPECT_FALSE(maze->moving());
  EXPECT_FALSE(maze->arrowsHooked());
  EXPECT_EQ(maze->currentFrame(), 1);
  EXPECT_FALSE(level->stored("puzzlesolved4"));
  advance(110);
  EXPECT_TRUE(level->stored("puzzlesolved4"));
  EXPECT_EQ(maze->currentFrame(), 2);
  release();

  fresh();
  auto left = show<HeldArrowMaze>(wallsFirst(smallBoard()));
  press(*left, HeldArrowMaze::Up);
  frames(11);
  leave(*left);
  advance(200);
  EXPECT_TRUE(level->stored("puzzlesolved4"));
  release();
}

// A board like level 15's: level 13's walls cut into cell-long pieces, no traps, 3 px steps and a
// 5 px push-back, the walls tested before the goal.
HeldArrowMazeParams levelFifteenLike() {
  namespace codes = levels::level13::kind_codes;
  HeldArrowMazeParams p = wallsFirst(codes::mazeBoard());
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.rewards = {{9, "Object"}, {40, "Clue"}};
  p.walls.clear();
  for (const auto& wall : codes::kMazeWalls)
    for (int k = wall.from; k < wall.to; ++k)
      p.walls.push_back(wall.across ? codes::kMazeGrid.across(wall.line, k, k + 1) : codes::kMazeGrid.down(wall.line, k, k + 1));
  return p;
}

TEST_F(HeldArrowMazeTest, ALevelFifteenLikeBoardCanBeSteeredToItsGoal) {
  const HeldArrowMazeParams board = levelFifteenLike();
  EXPECT_GT(board.walls.size(), 60u);
  std::size_t reached = 0;
  const auto way = solveMaze(board, &reached);
  ASSERT_TRUE(way) << "no way to the goal among " << reached << " positions";
  auto maze = show<HeldArrowMaze>(board);
  for (const MazeHold& h : *way) hold(*maze, h);
  advance(120);
  EXPECT_TRUE(level->stored("puzzlesolved5"));
  EXPECT_EQ(maze->currentFrame(), 2);
}

}  // namespace
}  // namespace engine::test
