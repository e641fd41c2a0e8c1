// PegSolitaire: the jump table, a table of presses with the board and selection they leave, the
// win on any hole (also when the view is left during the last jump), the reset, and level 14's
// socket-stage form.
#include <gtest/gtest.h>

#include <set>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level6_rows.h"

namespace engine::test {
namespace {

// Plays the board by tapping holes and advancing the clock, then reads the holes' frames, the
// selection and the saved flag. A hole's frame is its whole state, either kPeg or kEmpty, which
// lets tests lay out an endgame directly instead of playing up to it. A jump takes 500 ms under a
// blocker that swallows taps, so a test must let it land before the next press counts. The winning
// jump is followed by another 800 ms before the puzzle is solved.
constexpr int kPeg = PegSolitaire::kPeg, kEmpty = PegSolitaire::kEmpty;

class PegSolitaireTest : public KindsTest {
 protected:
  std::shared_ptr<PegSolitaire> open(PegSolitaireParams p = level6Pegs()) {
    return show<PegSolitaire>(p, {10, 10});
  }
  // Goes through a tap and not a direct call, so the blocker can stop it.
  void press(PegSolitaire& pegs, int hole) { tap(*pegs.hole(hole)); }
  // Leaves only the listed holes holding pegs.
  static void only(PegSolitaire& pegs, std::set<int> withPegs) {
    // Sets every hole's frame, including those to be emptied, so nothing of the start position is
    // left.
    for (int n = 1; n <= PegSolitaire::kHoles; ++n) pegs.hole(n)->gotoAndStop(withPegs.count(n) ? kPeg : kEmpty);
  }
  static int empties(const PegSolitaire& pegs) {
    int n = 0;
    // Each comparison adds 1 or 0, so the start position gives 1.
    for (int f : pegs.board()) n += f == kEmpty;
    return n;
  }
};

// Jumps are counted by direction: 1 to 9 and 9 to 1 are two entries.
TEST_F(PegSolitaireTest, TheJumpTableHoldsSeventySixJumpsWithTheirMiddleHoles) {
  int total = 0;
  for (const auto& row : PegSolitaire::jumps()) total += static_cast<int>(row.size());
  EXPECT_EQ(total, 76);
  struct Row {
    int from;
    std::set<int> to;
  };
  for (const Row& row : std::vector<Row>{{1, {3, 9}}, {2, {10}}, {5, {17}}, {9, {1, 7, 23, 11}}, {14, {16}},
                                         {17, {5, 15, 19, 29}}, {29, {17}}, {33, {25, 31}}}) {
    std::set<int> got;
    // Holes are numbered from 1 and the rows of the table from 0.
    for (const auto& j : PegSolitaire::jumps()[row.from - 1]) got.insert(j.to);
    EXPECT_EQ(got, row.to) << "from q" << row.from;
  }
  struct Middle {
    int from, to, over;
  };
  for (const Middle& m : std::vector<Middle>{{1, 9, 4}, {1, 3, 2}, {17, 5, 10}, {9, 23, 16}, {33, 25, 30}, {14, 16, 15}}) {
    const auto* j = PegSolitaire::jump(m.from, m.to);
    // Stops the test before the pointer is read; jump() returns null for a pair that is not in the
    // table.
    ASSERT_NE(j, nullptr) << m.from << "->" << m.to;
    EXPECT_EQ(j->over, m.over);
  }
  EXPECT_EQ(PegSolitaire::jump(1, 2), nullptr);   // one step
  EXPECT_EQ(PegSolitaire::jump(1, 17), nullptr);  // not in line
  EXPECT_EQ(PegSolitaire::jump(9, 3), nullptr);   // no diagonals
}

TEST_F(PegSolitaireTest, EveryVisitStartsFromTheStartPosition) {
  auto pegs = open();
  ASSERT_EQ(pegs->board().size(), 33u);
  EXPECT_EQ(empties(*pegs), 1);
  EXPECT_EQ(pegs->hole(17)->currentFrame(), kEmpty);
  EXPECT_FALSE(pegs->blocker()->visible);
  EXPECT_FALSE(pegs->child("mc")->child("t1")->visible);
  press(*pegs, 5);
  press(*pegs, 17);
  advance(600);
  // The jump empties 5 and 10 and fills 17, so each jump over a peg adds one empty hole.
  EXPECT_EQ(empties(*pegs), 2);
  leave(*pegs);
  // An unsolved board is not kept between visits.
  pegs = open();
  EXPECT_EQ(empties(*pegs), 1);
  EXPECT_EQ(pegs->hole(17)->currentFrame(), kEmpty);
}

TEST_F(PegSolitaireTest, PressTable) {
  struct Row {
    const char* name;
    std::vector<int> presses;
    int selectedAfter;                      // 0: nothing selected
    std::vector<std::pair<int, int>> holes; // (hole, frame) after the moves have landed
    int empties;
  };
  // The diagonal row first jumps 5 to 17 so that hole 10 is empty, then tries it from 22. The last
  // row jumps back over 10, already empty, so the count stays at 2.
  const std::vector<Row> rows{
      {"an empty hole selects nothing", {17}, 0, {{17, kEmpty}}, 1},
      {"a peg is selected", {5}, 5, {{5, kPeg}}, 1},
      {"the selected peg again deselects", {5, 5}, 0, {{5, kPeg}}, 1},
      {"another peg only deselects", {5, 6}, 0, {{5, kPeg}, {6, kPeg}}, 1},
      {"a further press selects the new peg", {5, 6, 6}, 6, {}, 1},
      {"an empty hole one step away only deselects", {16, 17}, 0, {{16, kPeg}}, 1},
      {"a diagonal two steps away only deselects", {5, 17, 22, 10}, 0, {{22, kPeg}, {10, kEmpty}}, 2},
      {"a listed jump moves the peg and empties the middle", {5, 17}, 0, {{5, kEmpty}, {10, kEmpty}, {17, kPeg}}, 2},
      {"a jump over an empty hole moves the peg and empties nothing",
       {5, 17, 17, 5},  // back over the hole the first jump emptied
       0, {{5, kPeg}, {10, kEmpty}, {17, kEmpty}}, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fresh();
    auto pegs = open();
    for (int hole : row.presses) {
      press(*pegs, hole);
      // Without this wait the blocker would swallow the next press and the longer rows would test
      // nothing.
      if (pegs->blocker()->visible) advance(600);  // a jump lands before the next press
    }
    advance(600);
    EXPECT_EQ(pegs->selected(), row.selectedAfter);
    int glowing = 0;
    // Counts the glow over the whole board, so one left behind on an earlier hole is caught.
    for (int n = 1; n <= 33; ++n) glowing += pegs->hole(n)->glow.has_value();
    EXPECT_EQ(glowing, row.selectedAfter ? 1 : 0);
    for (auto [hole, frame] : row.holes) EXPECT_EQ(pegs->hole(hole)->currentFrame(), frame) << "q" << hole;
    EXPECT_EQ(empties(*pegs), row.empties);
    EXPECT_TRUE(level->sounds.empty());
    EXPECT_FALSE(level->locked);
  }
}

TEST_F(PegSolitaireTest, AJumpRunsUnderTheBlockerAndTheMiddleEmptiesAfterAHundredMs) {
  auto pegs = open();
  press(*pegs, 5);
  press(*pegs, 17);
  rt::Clip* t1 = pegs->child("mc")->child("t1");
  EXPECT_TRUE(pegs->blocker()->visible);
  EXPECT_TRUE(t1->visible);
  // The start hole empties at once, while the middle one still shows its peg until 100 ms have
  // passed.
  EXPECT_EQ(pegs->hole(5)->currentFrame(), kEmpty);
  EXPECT_EQ(pegs->hole(10)->currentFrame(), kPeg);
  advance(100);
  EXPECT_EQ(pegs->hole(10)->currentFrame(), kEmpty);
  press(*pegs, 29);  // blocked: nothing is selected
  EXPECT_EQ(pegs->selected(), 0);
  // Brings the total to 500 ms, when the peg lands and the blocker goes.
  advance(400);
  EXPECT_FALSE(pegs->blocker()->visible);
  EXPECT_FALSE(t1->visible);
  EXPECT_EQ(pegs->hole(17)->currentFrame(), kPeg);
}

TEST_F(PegSolitaireTest, OnePegLeftOnAnyHoleSolvesItEightHundredMsAfterTheLastJump) {
  struct Row {
    int from, to, over;
  };
  // The last pegs land on 17, 1 and 33, so the win cannot depend on the centre.
  for (const Row& row : std::vector<Row>{{15, 17, 16}, {9, 1, 4}, {31, 33, 32}}) {
    SCOPED_TRACE("q" + std::to_string(row.from) + " to q" + std::to_string(row.to));
    fresh();
    auto pegs = open();
    // Two pegs leave 31 holes empty, and the one jump between them makes it 32.
    only(*pegs, {row.from, row.over});
    press(*pegs, row.from);
    press(*pegs, row.to);
    advance(500);
    EXPECT_EQ(empties(*pegs), 32);
    EXPECT_FALSE(pegs->hole(1)->buttonMode);  // the holes are unhooked
    EXPECT_FALSE(level->flag("puzzlesolved10"));
    advance(300);
    EXPECT_TRUE(pegs->blocker()->visible);
    // With the 300 ms above this is 799 ms after landing; the next millisecond completes the 800.
    advance(499);
    EXPECT_FALSE(level->flag("puzzlesolved10"));
    advance(1);
    EXPECT_TRUE(level->stored("puzzlesolved10"));
    EXPECT_EQ(pegs->currentFrame(), 2);
    EXPECT_TRUE(pegs->child("object19")->visible);
  }
}

TEST_F(PegSolitaireTest, LeavingDuringTheWinningJumpOrTheWaitStillSolves) {
  // The times cover the jump before and after its middle hole empties at 100 ms, and two points in
  // the wait, which ends 1300 ms after the press.
  for (double leaveAfter : {50.0, 300.0, 700.0, 1200.0}) {
    SCOPED_TRACE(leaveAfter);
    fresh();
    auto pegs = open();
    only(*pegs, {15, 16});
    press(*pegs, 15);
    press(*pegs, 17);
    advance(leaveAfter);
    leave(*pegs);
    // Runs the clock past the moment the win was due, with the view already gone.
    advance(2000);
    EXPECT_TRUE(level->stored("puzzlesolved10"));
    pegs = open();
    EXPECT_EQ(pegs->currentFrame(), 2);
  }
}

TEST_F(PegSolitaireTest, EntryWhenSolvedShowsTheSolvedViewAndHidesATakenReward) {
  level->set("puzzlesolved10");
  level->set("obj_taken19");
  auto pegs = open();
  EXPECT_EQ(pegs->currentFrame(), 2);
  EXPECT_FALSE(pegs->child("object19")->visible);
}

TEST_F(PegSolitaireTest, ResetRestoresTheStartAndKeepsTheSelection) {
  auto pegs = open();
  press(*pegs, 5);
  press(*pegs, 17);
  advance(600);
  press(*pegs, 29);  // selects the peg below the centre
  ASSERT_EQ(pegs->selected(), 29);
  tap(*pegs->child("mc")->child("reset"));
  EXPECT_EQ(empties(*pegs), 1);
  EXPECT_EQ(pegs->selected(), 29);
  EXPECT_TRUE(pegs->hole(29)->glow.has_value());
  // The reset has put back the peg on 24 and emptied 17, so the jump from 29 is a legal one again.
  press(*pegs, 17);  // the kept selection jumps into the emptied centre
  advance(600);
  EXPECT_EQ(pegs->hole(17)->currentFrame(), kPeg);
  EXPECT_EQ(pegs->hole(24)->currentFrame(), kEmpty);
  EXPECT_TRUE(level->sounds.empty());
}

TEST_F(PegSolitaireTest, BehindASocketStageTheBoardIsPageTwoWithNoReset) {
  // Neither socket flag is set yet, so the first page shows and there is no board.
  auto pegs = open(socketPegs());
  EXPECT_EQ(pegs->currentFrame(), 1);
  EXPECT_EQ(pegs->child("mc"), nullptr);
  leave(*pegs);
  level->set("obj_hit18");
  level->set("obj_hit19");
  // Locked on purpose, so the check after the showing proves that the page unlocks.
  level->enablefalse();
  pegs = open(socketPegs());
  EXPECT_EQ(pegs->currentFrame(), 2);
  EXPECT_FALSE(level->locked);  // the page lifts the input lock
  ASSERT_NE(pegs->hole(33), nullptr);
  EXPECT_EQ(pegs->child("mc")->child("reset"), nullptr);
  only(*pegs, {15, 16});
  press(*pegs, 15);
  press(*pegs, 17);
  // Enough for the 500 ms jump and the 800 ms wait, 1300 ms in all.
  advance(1400);
  EXPECT_TRUE(level->stored("puzzlesolved13"));
  // The solved view comes one frame later than in the form without sockets, since the board itself
  // is on frame 2.
  EXPECT_EQ(pegs->currentFrame(), 3);
}

}  // namespace
}  // namespace engine::test
