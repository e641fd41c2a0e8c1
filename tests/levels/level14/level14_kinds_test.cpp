// Level 14's own kinds: the conveyor belt (its step table, drops taken and missed, the win after
// the passes, the reset, a win finished after the view is left, the paid skip) and the letter
// keypad with the pair grid behind its lid (the code's runs, the Book, pairs and flashes, the win).
#include <gtest/gtest.h>

#include "levels/level14/codes.h"
#include "levels/level14/puzzles.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace levels::level14 {
namespace {

using engine::test::KindsTest;

// ---- the belt's step, as data
struct StepCase {
  const char* what;
  std::vector<int> feed;
  std::vector<int> belt;  // slot 1 .. 12 afterwards
};

// A belt value is the piece number plus one, and 1 is an empty slot. Step by step a piece comes to
// rest on slots 2, 3, 5, 6, 7, 10, 11 and 12, so 4, 8 and 9 stay empty. Fed in the order 1 to 8,
// piece 1 has gone furthest and stands as 2 on slot 12, while piece 8 stands as 9 on slot 2.
const StepCase kSteps[] = {
    {"one piece rests on slot 2", {1}, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"pieces 1, 2, 3: 3 on slot 2, 2 on slot 3, 1 on slot 5", {1, 2, 3}, {1, 4, 3, 1, 2, 1, 1, 1, 1, 1, 1, 1}},
    {"six pieces: the fifth step passes 8 -> 10", {1, 2, 3, 4, 5, 6}, {1, 7, 6, 1, 5, 4, 3, 1, 1, 2, 1, 1}},
    {"the goal order", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 9, 8, 1, 7, 6, 5, 1, 1, 4, 3, 2}},
    {"another order", {2, 1, 3, 4, 5, 6, 7, 8}, {1, 9, 8, 1, 7, 6, 5, 1, 1, 4, 2, 3}},
};

TEST(ConveyorBeltStep, StepTable) {
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.what);
    std::vector<int> belt(ConveyorBelt::kSlots, ConveyorBelt::kEmpty);
    // The step takes a belt and gives back the next one, so the table needs no view and no clock.
    for (int k : c.feed) belt = ConveyorBelt::step(belt, k);
    EXPECT_EQ(belt, c.belt);
    // The label of the row decides whether a win is expected, so renaming "the goal order" in the
    // table turns this check around.
    EXPECT_EQ(ConveyorBelt::goalMet(belt, codes::kBeltGoal), c.what == std::string("the goal order"));
  }
}

class ConveyorBeltTest : public KindsTest {
 protected:
  // Both socket flags must be set before the view is built, or it opens on its socket stage (frame
  // 1). A stored puzzlesolved1 makes the same call open on frame 3, the solved view.
  std::shared_ptr<ConveyorBelt> showBelt(bool skip = false) {
    level->set("obj_hit22");
    level->set("obj_hit23");
    auto belt = show<ConveyorBelt>(conveyorBelt(skip));
    belt->setName("zm22");
    return belt;
  }
  // Drops piece k on the entry slot and lets the step finish.
  void feed(ConveyorBelt& belt, int k) {
    drag(*belt.piece(k), centre(*belt.slot(1)));
    // The shift takes 1000 ms and the step settles 300 ms later; 20 ms are spare. A shorter wait
    // would let the next drop fall into a moving belt, which ignores it.
    advance(1000 + 300 + 20);
  }
};

TEST_F(ConveyorBeltTest, TheSocketStageShowsUntilBothObjectsAreIn) {
  // One flag alone turns only its own socket: obj_hit22 belongs to s1 and obj_hit23 to s2.
  level->set("obj_hit22");
  auto belt = show<ConveyorBelt>(conveyorBelt());
  EXPECT_EQ(belt->currentFrame(), 1);
  EXPECT_EQ(belt->child("s1")->currentFrame(), 2);
  EXPECT_EQ(belt->child("s2")->currentFrame(), 1);
  leave(*belt);
  auto page = showBelt();
  EXPECT_EQ(page->currentFrame(), 2);
  EXPECT_EQ(page->belt(), std::vector<int>(12, 1));
}

TEST_F(ConveyorBeltTest, APieceThatMissesTheEntrySlotGoesHome) {
  auto belt = showBelt();
  rt::Clip& p = *belt->piece(3);
  // The start position is kept by value, because p refers to the live clip that the drag moves.
  // The comparison is exact: a missed piece returns to the very same coordinates.
  const double x = p.x, y = p.y;
  drag(p, centre(*belt->slot(6)));
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  EXPECT_TRUE(p.visible);
  EXPECT_FALSE(belt->moving());
  EXPECT_EQ(belt->belt(), std::vector<int>(12, 1));
}

TEST_F(ConveyorBeltTest, ADropMovesTheBeltAndNothingReachesItWhileItMoves) {
  auto belt = showBelt();
  drag(*belt->piece(1), centre(*belt->slot(1)));
  EXPECT_FALSE(belt->piece(1)->visible);
  EXPECT_TRUE(belt->moving());
  // While the step runs, the copy is shown and the dropped piece itself is hidden; the copy goes
  // when the step ends.
  EXPECT_TRUE(belt->copy(1)->visible);
  drag(*belt->piece(2), centre(*belt->slot(1)));  // unhooked: nothing happens
  EXPECT_TRUE(belt->piece(2)->visible);
  advance(1320);
  EXPECT_FALSE(belt->moving());
  EXPECT_FALSE(belt->copy(1)->visible);
  // Only piece 1 is on the belt, so the drop made during the step was ignored and not queued for
  // later.
  EXPECT_EQ(belt->belt(), (std::vector<int>{1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(ConveyorBeltTest, TheGoalOrderWins300MsAfterTheShiftAndShowsTheSolvedView500MsLater) {
  auto belt = showBelt();
  for (int k = 1; k <= 7; ++k) feed(*belt, k);
  drag(*belt->piece(8), centre(*belt->slot(1)));
  // Counted from the drop: at 1295 ms nothing is stored, at 1305 the flag and the lock are on, at
  // 1785 the belt page still shows, and at 1815 the solved view is up and the lock is off. That
  // brackets the two moments, 1300 and 1800 ms.
  advance(1295);
  EXPECT_FALSE(level->stored("puzzlesolved1"));
  advance(10);
  EXPECT_TRUE(level->stored("puzzlesolved1"));
  EXPECT_TRUE(level->locked);
  advance(480);
  EXPECT_EQ(belt->currentFrame(), 2);
  advance(30);
  EXPECT_EQ(belt->currentFrame(), 3);
  EXPECT_FALSE(level->locked);
  EXPECT_TRUE(belt->child("object23")->visible);
}

TEST_F(ConveyorBeltTest, AWrongOrderFillsTheBeltAndOnlyResetStartsOver) {
  auto belt = showBelt();
  // With 2 fed before 1, the last slots end as 4, 2, 3 where the goal has 4, 3, 2. All eight
  // pieces are used up by then, so without the reset nothing would be left to drop.
  for (int k : {2, 1, 3, 4, 5, 6, 7, 8}) feed(*belt, k);
  EXPECT_FALSE(level->stored("puzzlesolved1"));
  tap(*belt->resetButton());
  EXPECT_EQ(belt->belt(), std::vector<int>(12, 1));
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(belt->piece(k)->visible) << k;
  for (int k = 1; k <= 8; ++k) feed(*belt, k);
  EXPECT_TRUE(level->stored("puzzlesolved1"));
}

TEST_F(ConveyorBeltTest, AWinStillCountsWhenTheViewIsLeftDuringTheLastStep) {
  auto belt = showBelt();
  for (int k = 1; k <= 7; ++k) feed(*belt, k);
  drag(*belt->piece(8), centre(*belt->slot(1)));
  // The view goes while the winning step is still running. The step must finish without it, store
  // the flag and also release the lock, or the player would be stuck in the room.
  leave(*belt);
  advance(2000);
  EXPECT_TRUE(level->stored("puzzlesolved1"));
  EXPECT_FALSE(level->locked);  // no solved view comes to lift the lock, so the belt lifts it
  auto again = showBelt();
  EXPECT_EQ(again->currentFrame(), 3);
}

TEST_F(ConveyorBeltTest, LeavingEarlyEmptiesTheBelt) {
  auto belt = showBelt();
  feed(*belt, 1);
  feed(*belt, 2);
  // An unfinished belt is not stored: the new view has all slots empty and the pieces back,
  // although the socket flags remain set.
  leave(*belt);
  auto again = showBelt();
  EXPECT_EQ(again->belt(), std::vector<int>(12, 1));
  EXPECT_TRUE(again->piece(1)->visible);
}

TEST_F(ConveyorBeltTest, TheSkipCopyOffersItsButtonOnlyInsideTheShell) {
  EXPECT_FALSE(showBelt(true)->child("skip")->visible);
  // The level has to be fresh before the next case, and shell is set after that. The last case
  // looks for a missing child, not a hidden one, since the solved view has no skip button at all.
  fresh();
  level->shell = true;
  EXPECT_TRUE(showBelt(true)->child("skip")->visible);
  fresh();
  level->shell = true;
  level->set("puzzlesolved1");
  EXPECT_EQ(showBelt(true)->child("skip"), nullptr);  // the solved view has none
}

TEST_F(ConveyorBeltTest, APaidSkipWhileTheBeltMovesShowsTheSolvedView200MsLater) {
  level->shell = true;
  level->coins = 30;
  auto belt = showBelt(true);
  drag(*belt->piece(1), centre(*belt->slot(1)));
  tap(*belt->child("skip"));
  ASSERT_TRUE(level->confirmSkip());
  // The skip costs 25 coins, so 30 leaves 5. The flag is stored at once, and only the change to
  // frame 3 waits for the 200 ms.
  EXPECT_EQ(level->coins, 5);
  EXPECT_TRUE(level->stored("puzzlesolved1"));
  EXPECT_FALSE(level->locked);
  advance(190);
  EXPECT_EQ(belt->currentFrame(), 2);
  advance(20);
  EXPECT_EQ(belt->currentFrame(), 3);
  advance(2000);  // the dropped step's remaining passes find no belt
  EXPECT_EQ(belt->currentFrame(), 3);
}

TEST_F(ConveyorBeltTest, WithTooFewCoinsTheOfferShowsEarnAndNothingIsPaid) {
  level->shell = true;
  // One coin short of the price of 25, the nearest amount that must be refused.
  level->coins = 24;
  auto belt = showBelt(true);
  tap(*belt->child("skip"));
  EXPECT_EQ(level->face, "earn");
  EXPECT_FALSE(level->confirmSkip());
  EXPECT_FALSE(level->stored("puzzlesolved1"));
}

// ---- the letter keypad
struct CodeCase {
  const char* what;
  std::vector<int> keys;
  bool book;
  bool opens;
};

std::vector<int> code() { return codes::kLetterCode; }
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The entry is not judged by its last keys alone: a 3 before the code does no harm, yet a single
// 10 before it spoils it, and a second 10 mends it. Further keys after the complete code spoil it
// too, so the match has to be complete at the moment of Enter.
const std::vector<CodeCase>& codeCases() {
  static const std::vector<CodeCase> cases{
      {"the code with the Book", code(), true, true},
      {"the code without the Book", code(), false, false},
      {"a wrong key first, then the code", join({3}, code()), true, true},
      {"key 10 once, then the code", join({10}, code()), true, false},
      {"key 10 twice, then the code", join({10, 10}, code()), true, true},
      {"a key after the code", join(code(), {1}), true, false},
      {"the code twice", join(code(), code()), true, false},
  };
  return cases;
}

class PairGridTest : public KindsTest {
 protected:
  std::shared_ptr<PairMatchGrid> showGrid() {
    auto g = show<PairMatchGrid>(pairGrid());
    g->setName("puzzlesolved7");
    return g;
  }
  void press(PairMatchGrid& g, const std::vector<int>& keys) {
    for (int k : keys) tap(*g.key(k));
  }
  // Opens the lid over a fresh grid (keypad already solved).
  std::shared_ptr<PairMatchGrid> showOpenGrid() {
    // The stored keypad flag makes the view open on the closed lid (frame 2). The tap on mc then
    // needs two played frames to reach the grid on frame 3.
    level->set("puzzlesolved6");
    auto g = showGrid();
    EXPECT_EQ(g->currentFrame(), 2);
    tap(*g->child("mc"));
    playFrames(2);
    EXPECT_EQ(g->currentFrame(), 3);
    return g;
  }
  // The 60 ms outlast the blocker that a first selection puts over the tiles; without them the
  // second tap would be lost. The 110 ms let the flash of a wrong pair end before the next pick.
  void pick(PairMatchGrid& g, int a, int b) {
    tap(*g.tile(a));
    advance(60);
    tap(*g.tile(b));
    advance(110);
  }
};

TEST_F(PairGridTest, CodeTable) {
  for (const auto& c : codeCases()) {
    SCOPED_TRACE(c.what);
    // Flags must not carry over between rows: the row without the Book comes right after one that
    // had it and solved the keypad.
    fresh();
    if (c.book) level->set("obj_taken11");
    auto g = showGrid();
    press(*g, c.keys);
    // The entry shows one star for each key pressed, right or wrong, so its length tells nothing
    // about the code.
    EXPECT_EQ(g->entry(), std::string(c.keys.size(), '*'));
    tap(*g->child("ENTERR"));
    EXPECT_EQ(level->stored("puzzlesolved6"), c.opens);
    // Item 11, the Book, is used up only when the keypad opens; a refused code leaves it with the
    // player.
    EXPECT_EQ(level->removed, c.opens ? std::vector<int>{11} : std::vector<int>{});
    advance(310);
    EXPECT_EQ(g->currentFrame(), c.opens ? 2 : 1);
  }
}

TEST_F(PairGridTest, ResetClearsTheEntryAndTheKeysStayHooked) {
  level->set("obj_taken11");
  auto g = showGrid();
  press(*g, {10, 4, 8});
  tap(*g->child("RESET"));
  EXPECT_EQ(g->entry(), "");
  // Reset has to clear the matching progress as well as the stars, or the next attempt would start
  // from what the old keys left behind.
  EXPECT_EQ(g->matched(), 0);
  press(*g, code());
  tap(*g->child("ENTERR"));
  EXPECT_TRUE(level->stored("puzzlesolved6"));
}

TEST_F(PairGridTest, PartnersInEitherOrderVanishAndAWrongPairFlashes) {
  auto g = showOpenGrid();
  // Partners are an odd tile and the even one after it, such as 1 and 2 or 3 and 4. So 2 then 1 is
  // a pair in reverse, and 3 with 5 is none.
  pick(*g, 2, 1);
  EXPECT_FALSE(g->tile(1)->visible);
  EXPECT_FALSE(g->tile(2)->visible);
  EXPECT_EQ(g->pairs(), 1);
  tap(*g->tile(3));
  EXPECT_EQ(g->selected(), 3);
  EXPECT_TRUE(g->tile(3)->glow.has_value());
  advance(60);
  tap(*g->tile(5));
  // The flash is on the second tile, while the first loses its selection and glow at once.
  EXPECT_EQ(g->tile(5)->currentFrame(), PairMatchGrid::kFlash);
  EXPECT_EQ(g->selected(), 0);
  EXPECT_FALSE(g->tile(3)->glow.has_value());
  advance(110);
  EXPECT_EQ(g->tile(5)->currentFrame(), PairMatchGrid::kFace);
  EXPECT_EQ(g->pairs(), 1);
}

TEST_F(PairGridTest, ThePressRightAfterASelectionReachesNoTile) {
  auto g = showOpenGrid();
  tap(*g->tile(3));
  tap(*g->tile(4));  // under the blocker
  EXPECT_TRUE(g->tile(4)->visible);
  EXPECT_EQ(g->selected(), 3);
}

TEST_F(PairGridTest, TwelvePairsSolveItAndTheSolvedView850MsAfterTheLastPress) {
  auto g = showOpenGrid();
  for (int p = 1; p <= 11; ++p) pick(*g, 2 * p - 1, 2 * p);
  EXPECT_EQ(g->pairs(), 11);
  // The last pair is tapped by hand because pick() would let 110 ms pass after the second tap and
  // blur the 850 ms measured here. The flag and frame 4 come together between 840 and 860 ms.
  tap(*g->tile(23));
  advance(60);
  tap(*g->tile(24));
  advance(840);
  EXPECT_FALSE(level->stored("puzzlesolved7"));
  EXPECT_EQ(g->currentFrame(), 3);
  advance(20);
  EXPECT_TRUE(level->stored("puzzlesolved7"));
  EXPECT_EQ(g->currentFrame(), 4);
  leave(*g);
  EXPECT_EQ(showGrid()->currentFrame(), 4);
}

TEST_F(PairGridTest, LeavingWithPairsTakenShowsTheClosedLidOverAFullGrid) {
  auto g = showOpenGrid();
  pick(*g, 1, 2);
  leave(*g);
  auto again = showGrid();
  EXPECT_EQ(again->currentFrame(), 2);
  tap(*again->child("mc"));
  playFrames(2);
  EXPECT_TRUE(again->tile(1)->visible);
  EXPECT_EQ(again->pairs(), 0);
  // Opening the lid is remembered in open10, yet the next visit still begins with the lid closed,
  // and the pairs start again from none.
  EXPECT_TRUE(level->stored("open10"));
}

}  // namespace
}  // namespace levels::level14
