// The rotation grid: each button turns its cycle one place on; the ring grid and the triangle
// tiles reach their goals from their starts; the blocker, the wait after the goal, a page left
// mid-move and a fresh start at every showing.
#include <numeric>

#include "../level_rules.h"  // Save and continueIn
#include "level12_route.h"
#include "levels/level12/codes.h"
#include "levels/level12/rotation_grid.h"

namespace levels::test {
namespace {

namespace codes = levels::level12::codes;
using levels::level12::RotationGrid;
using levels::level12::RotationGridParams;

// Cells are numbered from 1 and the vectors from 0, hence c - 1. The goal holds 2 in the cells
// kRingInner lists and 0 in the rest of the 25.
RotationGridParams ring() {
  RotationGridParams p;
  p.cells = 25;
  p.cycles = codes::ringCycles();
  p.start = codes::kRingStart;
  p.goal.assign(25, 0);
  for (int c : codes::kRingInner) p.goal[c - 1] = 2;
  return p;
}

// The goal is the plain count: cell 1 holds 1, cell 2 holds 2, up to cell 9. Unlike the ring
// grid's contents, these nine are all different, so one wrong tile spoils it.
RotationGridParams triangles() {
  RotationGridParams p;
  p.cells = 9;
  p.cycles = codes::triangleCycles();
  p.start = codes::triangleStart();
  for (int k = 1; k <= 9; ++k) p.goal.push_back(k);
  return p;
}

// Plays the presses in order, each on the layout the one before it left. The layout is a copy, so
// p.start stays as it was for the next check.
std::vector<int> apply(const RotationGridParams& p, std::vector<int> layout, const std::vector<int>& presses) {
  for (int b : presses) layout = RotationGrid::turned(p, layout, b);
  return layout;
}

// ---- the turns, one row a cycle: every content moves one place on along the listed cells.
struct Turn {
  // The button counts from 1, as do the cells in the cycle. The grid is a function, so each row
  // builds its own parameters.
  const char* name;
  RotationGridParams (*grid)();
  int button;
  std::vector<int> cycle;
};

TEST(RotationGridTurns, EveryContentMovesOnePlaceAlongItsCycle) {
  const std::vector<Turn> turns{
      {"ring top left", ring, 1, {1, 2, 3, 8, 13, 12, 11, 6}},
      {"ring middle", ring, 5, {7, 8, 9, 14, 19, 18, 17, 12}},
      {"ring bottom right", ring, 9, {13, 14, 15, 20, 25, 24, 23, 18}},
      {"triangle left", triangles, 1, {1, 2, 5}},
      {"triangle lower right", triangles, 5, {6, 7, 9}},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.name);
    const RotationGridParams p = t.grid();
    EXPECT_EQ(p.cycles.at(t.button - 1), t.cycle);
    // Every cell gets its own number, so each content can be followed. With the triangle cycle {1,
    // 2, 5}, the 1 goes to cell 2, the 2 to cell 5, and the 5 wraps round to cell 1.
    std::vector<int> before(p.cells);
    std::iota(before.begin(), before.end(), 1);
    const std::vector<int> after = RotationGrid::turned(p, before, t.button);
    for (std::size_t k = 0; k < t.cycle.size(); ++k) {
      const int from = t.cycle[k], to = t.cycle[(k + 1) % t.cycle.size()];
      EXPECT_EQ(after[to - 1], before[from - 1]) << from << " to " << to;
    }
    // Since no two contents are equal, a cell differs exactly when its content has moved. For {1,
    // 2, 5} the count must be 3; more would mean that cells off the cycle were touched.
    int moved = 0;
    for (int c = 0; c < p.cells; ++c) moved += after[c] != before[c];
    EXPECT_EQ(moved, static_cast<int>(t.cycle.size())) << "nothing off the cycle moves";
  }
}

// Buttons count from 1, so 0 lies below the table and 6 beyond its last cycle. Both must give the
// layout back unchanged.
TEST(RotationGridTurns, AButtonOffTheTableChangesNothing) {
  const RotationGridParams p = triangles();
  EXPECT_EQ(RotationGrid::turned(p, p.start, 0), p.start);
  EXPECT_EQ(RotationGrid::turned(p, p.start, 6), p.start);
}

// A turn moves contents and makes none, so the number of 2s has to hold after each press, not just
// at the end.
TEST(RotationGridTurns, TheRingGridKeepsItsNineDarkCells) {
  const RotationGridParams p = ring();
  std::vector<int> layout = p.start;
  for (int b : ringPresses()) {
    layout = RotationGrid::turned(p, layout, b);
    EXPECT_EQ(std::count(layout.begin(), layout.end(), 2), 9);
  }
}

TEST(RotationGridTurns, BothStartsAreNotTheGoalAndTenPressesReachIt) {
  // The first pair is spelled out so that the list's element type can be deduced; the second
  // pair's braces then convert to it.
  for (auto [p, presses] : {std::pair{ring(), ringPresses()}, {triangles(), trianglePresses()}}) {
    EXPECT_FALSE(RotationGrid::goalMet(p, p.start));
    EXPECT_EQ(presses.size(), 10u);
    EXPECT_TRUE(RotationGrid::goalMet(p, apply(p, p.start, presses)));
  }
}

// ---- the ring grid on its page
class RingGridPage : public ::testing::Test {
 protected:
  // The save has the box lifted and puzzlesolved3 unset, so the page opens on an unsolved grid.
  void SetUp() override {
    s = std::make_unique<LevelSession>(level12Module());
    continueIn(*s, {"zoom7", {"obj_hit1", "obj_hit2", "open6", "open7", "open8", "open9", "open10", "open11"}, {}});
  }
  void press(int b) { s->tap("puzzlesolved3.mc.bt" + std::to_string(b)); }
  std::vector<int> cells() { return boardCells(*s, "puzzlesolved3", 25); }
  std::unique_ptr<LevelSession> s;
};

TEST_F(RingGridPage, APressWhileAMoveRunsReachesNoButton) {
  press(1);
  s->wait(100);
  EXPECT_TRUE(s->shown("puzzlesolved3.hide_mc1"));
  EXPECT_FALSE(s->tappable("puzzlesolved3.mc.bt5")) << "the blocker takes the press";
  s->wait(600);
  // 700 ms after the press its move is over: one turn has been made, and the blocker is gone
  // again.
  EXPECT_EQ(cells(), apply(ring(), codes::kRingStart, {1}));
  EXPECT_FALSE(s->shown("puzzlesolved3.hide_mc1"));
}

TEST_F(RingGridPage, ThePageStartsAgainAtEveryShowing) {
  press(1);
  s->wait(600);
  s->tap("backbtn");
  s->goTo("zoom7");
  // The turned layout is dropped on leaving, so the way to the goal has to be played in one
  // showing.
  EXPECT_EQ(cells(), codes::kRingStart);
}

TEST_F(RingGridPage, TheGoalWinsAfterItsWaitAndThePrizeStaysUntilTaken) {
  const auto& presses = ringPresses();
  // Plays all but the last press. The 550 ms outlast a move; a shorter wait would let the blocker
  // swallow the next press.
  for (std::size_t k = 0; k + 1 < presses.size(); ++k) {
    press(presses[k]);
    s->wait(550);
  }
  press(presses.back());
  s->wait(550);
  EXPECT_FALSE(s->flag("puzzlesolved3")) << "the win waits 400 ms";
  press(2);  // a press in the wait still turns
  // These 550 ms outlast what is left of the 400 ms. The win must still come, so a turn made after
  // the goal was met does not call it off.
  s->wait(550);
  EXPECT_TRUE(s->flag("puzzlesolved3"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved3"));
  EXPECT_TRUE(s->shown("object10"));
  s->take(10);
  s->tap("backbtn");
  EXPECT_FALSE(s->shown("box.zoom7")) << "the emptied box leads nowhere";
  // A fresh save with the prize already taken checks the way back in: the win must not hand out
  // object10 a second time.
  continueIn(*s, {"zoom7", {"obj_hit1", "obj_hit2", "open11", "puzzlesolved3", "obj_taken10"}, {}});
  EXPECT_FALSE(s->shown("object10"));
  EXPECT_FALSE(s->shown("puzzlesolved3.mc")) << "a solved grid shows its solved view at once";
}

TEST_F(RingGridPage, AGoalMetAfterThePageWasLeftStillWins) {
  const auto& presses = ringPresses();
  for (std::size_t k = 0; k + 1 < presses.size(); ++k) {
    press(presses[k]);
    s->wait(550);
  }
  press(presses.back());
  // Leaves while the last move still runs. The 1000 ms then cover both the move and the 400 ms
  // wait, so the win has to arrive with the player already in main2.
  s->tap("backbtn");  // the blocker covers the page, not the way back
  s->wait(1000);
  EXPECT_EQ(s->label(), "main2");
  EXPECT_TRUE(s->flag("puzzlesolved3"));
}

}  // namespace
}  // namespace levels::test
