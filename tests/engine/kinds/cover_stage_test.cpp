// The cover stage of the shared puzzle base: the lid on frame 1 (or behind a socket stage), its
// handler named after its flag, the tap that opens it on to the page, the flag not read back, a
// solved puzzle shown at once (or, for a lid kept when solved, through the lid again), and a
// second tap while the lid opens that changes nothing.
#include <gtest/gtest.h>

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/slide_board.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

class CoverStageTest : public KindsTest {
 protected:
  // A three-dial lock behind a lid whose opening runs over `openingFrames` frames.
  static DialLockParams coveredLock(int openingFrames) {
    DialLockParams p;
    p.puzzle.solvedFlag = "puzzlesolved6";
    p.puzzle.cover.flag = "open9";
    p.puzzle.page = 2 + openingFrames;
    p.puzzle.solved.last = p.puzzle.page + 1;
    p.puzzle.rewards = {{12, "Key"}};
    for (int f : {2, 3, 1}) p.dials.push_back(Dial{{f}, 0, {}, {}});
    return p;
  }
  static bool hooked(const rt::Clip& puzzle, const std::string& handler) {
    const rt::Clip* mc = puzzle.child("mc");
    return mc && mc->buttonMode && mc->hasListener(rt::PointerType::Click, handler);
  }
};

struct CoverCase {
  const char* what;
  int openingFrames;
};

const CoverCase kCovers[] = {{"the page right after the lid", 0}, {"a lid that opens over four frames", 4}};

TEST_F(CoverStageTest, ATapOnTheLidOpensItOnToThePageWhichStopsUnlocksAndArmsThePuzzle) {
  for (const auto& c : kCovers) {
    SCOPED_TRACE(c.what);
    fresh();
    const DialLockParams p = coveredLock(c.openingFrames);
    auto lock = show<DialLock>(p);
    EXPECT_EQ(lock->currentFrame(), 1);
    EXPECT_TRUE(hooked(*lock, "movefun9")) << "the handler is named after the cover flag";
    EXPECT_EQ(lock->dial(1), nullptr) << "the dials are on the page only";

    tap(*lock->child("mc"));
    EXPECT_EQ(soundCount("draw"), 1);
    EXPECT_TRUE(level->stored("open9"));
    level->enablefalse();  // whatever locked input meanwhile, the page lifts it
    playFrames(c.openingFrames + 2);
    EXPECT_EQ(lock->currentFrame(), lock->pageFrame());
    EXPECT_FALSE(lock->isPlaying());
    EXPECT_FALSE(level->locked);
    ASSERT_NE(lock->dial(1), nullptr);
    EXPECT_TRUE(lock->dial(1)->buttonMode);
  }
}

TEST_F(CoverStageTest, ASecondTapWhileTheLidOpensChangesNothing) {
  const DialLockParams p = coveredLock(4);
  auto lock = show<DialLock>(p);
  rt::Clip* mc = lock->child("mc");
  tap(*mc);
  playFrames(1);
  ASSERT_GT(lock->currentFrame(), 1);
  ASSERT_LT(lock->currentFrame(), lock->pageFrame());
  if (rt::Clip* still = lock->child("mc")) {
    tap(*still);
    tap(*still);
  }
  playFrames(10);
  EXPECT_EQ(lock->currentFrame(), lock->pageFrame()) << "never past the page, no reward unsolved";
  EXPECT_FALSE(level->stored("puzzlesolved6"));
  EXPECT_EQ(soundCount("draw"), 1);
}

TEST_F(CoverStageTest, TheLidIsClosedAgainOnEveryVisitUntilThePuzzleIsSolved) {
  const DialLockParams p = coveredLock(0);
  level->set("open9");
  auto lock = show<DialLock>(p);
  EXPECT_EQ(lock->currentFrame(), 1) << "the cover flag is written, not read";
  leave(*lock);
  level->set("puzzlesolved6");
  level->set("obj_taken12");
  lock = show<DialLock>(p);
  EXPECT_EQ(lock->currentFrame(), lock->lastFrame());
  EXPECT_FALSE(lock->child("object12")->visible);
}

// A way out behind a lid: left while its end panel showed, the level is continued on the view,
// and the lid must lead through the page to the last frame, whose cue ends play again.
TEST_F(CoverStageTest, ALidKeptWhenSolvedLeadsPastThePageToTheLastFrameAgain) {
  DialLockParams p = coveredLock(0);
  p.puzzle.cover.keptWhenSolved = true;
  p.puzzle.solved.last = 6;
  p.puzzle.solved.cues = {FrameCue::endPlay(6)};
  level->set("puzzlesolved6");
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    auto lock = show<DialLock>(p);
    EXPECT_EQ(lock->currentFrame(), 1) << "the lid shows, also solved";
    EXPECT_TRUE(hooked(*lock, "movefun9"));
    EXPECT_EQ(level->completions, visit - 1) << "nothing ends before the tap";
    tap(*lock->child("mc"));
    playFrames(3);
    EXPECT_EQ(lock->currentFrame(), lock->lastFrame()) << "straight past the page";
    EXPECT_EQ(level->completions, visit);
    EXPECT_FALSE(level->locked);
    leave(*lock);
  }
}

TEST_F(CoverStageTest, ALidDeclaredAsTheFirstStageIsTheSameCover) {
  DialLockParams p = coveredLock(0);
  p.puzzle.cover = {};
  p.puzzle.firstStage = {FirstStage::Cover, "movefun12", "open12"};
  auto lock = show<DialLock>(p);
  EXPECT_TRUE(hooked(*lock, "movefun12"));
  EXPECT_EQ(lock->coverFrame(), 1);
  tap(*lock->child("mc"));
  playFrames(2);
  EXPECT_TRUE(level->stored("open12"));
  EXPECT_EQ(lock->currentFrame(), 2);
}

// A slide board behind two item sockets and then a lid (sockets on frame 1, lid on frame 2, the
// board on frame 3).
BoardParams socketsThenLid() {
  BoardParams p;
  p.puzzle.solvedFlag = "puzzlesolved13";
  p.puzzle.page = 3;
  p.puzzle.solved.first = 4;
  p.puzzle.solved.last = 6;
  p.puzzle.firstStage.kind = FirstStage::Sockets;
  p.puzzle.firstStage.socketFlags = {"obj_hit17", "obj_hit18"};
  p.puzzle.cover = {"open11", "", 2, "Lid"};
  p.cells = 4;
  p.neighbours = {{2, 3}, {1, 4}, {1, 4}, {2, 3}};
  p.start = {2, 1, 3, 3};
  p.goal = {1, 2, 0, 0};
  p.holeFrame = 3;
  p.columns = 2;
  return p;
}

TEST_F(CoverStageTest, BehindASocketStageTheLidComesOnceEverySocketIsFilled) {
  level->set("obj_hit17");
  auto board = show<SlideBoard>(socketsThenLid());
  EXPECT_EQ(board->currentFrame(), 1);
  ASSERT_NE(board->child("s1"), nullptr);
  EXPECT_EQ(board->child("s1")->currentFrame(), board->child("s1")->totalFrames());
  leave(*board);

  level->set("obj_hit18");
  level->enablefalse();
  board = show<SlideBoard>(socketsThenLid());
  EXPECT_EQ(board->currentFrame(), 2);
  EXPECT_FALSE(level->locked) << "the lid lifts the input lock behind the sockets";
  EXPECT_EQ(board->child("s1"), nullptr) << "the sockets stay behind";
  EXPECT_TRUE(hooked(*board, "movefun11"));
  tap(*board->child("mc"));
  playFrames(2);
  EXPECT_EQ(board->currentFrame(), 3);
  EXPECT_FALSE(board->isPlaying());
  EXPECT_NE(board->cell(1), nullptr) << "the board's own holder `mc` replaces the lid";
  EXPECT_TRUE(level->stored("open11"));
}

}  // namespace
}  // namespace engine::test
