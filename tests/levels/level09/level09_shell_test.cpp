// Level 9 inside a shell: the paid skips of its track and grid boards (the eight-place board
// offers none) and its hints, against a fake shell that counts the coins; alone, no skip is
// offered.
#include "../level_rules.h"
#include "level09_route.h"

namespace levels::test {
namespace {

using Level9Shell = LevelTest<level9Module>;

// One skippable board. `moves` is a function pointer, so the constant table below builds no move
// list before the tests run. `reward` is the object to take once the board counts as solved.
struct SkipCase {
  const char* name;
  const char* place;
  const char* board;
  const char* layout;  // the board's saved layout in the level store
  int cells;
  const std::vector<std::pair<int, int>>& (*moves)();
  int reward;
};

const SkipCase kSkips[] = {
    {"GridBoard", "zoom2", "puzzlesolved1", "storearr1", 25, level9GridMoves, 5},
    {"TrackBoard", "zoom9", "puzzlesolved4", "storearr4", 17, level9TrackMoves, 6},
};

class Level9Skips : public Level9Shell, public ::testing::WithParamInterface<SkipCase> {};

// Starts the view once without a shell and once with it, since the skip may show only in the
// second case. Three moves are played before paying, so the layout differs from the start and a
// reset or a filled-in solution would be noticed after the reload.
TEST_P(Level9Skips, OfferedInTheShellPaidOnceAndTheLayoutKept) {
  const SkipCase& c = GetParam();
  const std::string skip = std::string(c.board) + ".skip";
  continueIn({c.place, {}, {}}, false);
  EXPECT_FALSE(s->shown(skip)) << "alone";
  continueIn({c.place, {}, {}}, true);
  boardMoves(*s, c.board, c.moves(), 0, 3);
  // Taken before the skip is paid; the saved layout is compared with this copy at the end.
  const std::vector<int> played = boardCells(*s, c.board, c.cells);
  paySkip(c.board);
  EXPECT_TRUE(s->store().getBool(c.board));
  s->wait(1000);
  s->take(c.reward);
  EXPECT_EQ(s->shell()->coins, 5) << "charged once";
  // The skip leaves the board as the last move left it; a visit shows the solved view.
  s->reload();
  s->continueGame();
  s->goTo(c.place);
  EXPECT_FALSE(s->shown(skip));
  EXPECT_EQ(s->find(c.board)->currentFrame(), 2);
  const auto saved = s->store().get(c.layout);
  ASSERT_TRUE(saved && saved->isList());
  // The saved list is read from index 1 and the copy from 0, so cell 1 is compared with played[0].
  for (int k = 1; k <= c.cells; ++k) EXPECT_EQ(saved->asList().at(k).asNumber(), played[k - 1]) << "cell " << k;
}

INSTANTIATE_TEST_SUITE_P(Level9, Level9Skips, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

// The save carries the Clue, so the board is one that can be won, and the skip is absent even
// then.
TEST_F(Level9Shell, TheEightPlaceBoardOffersNoSkip) {
  continueIn({"zoom20", {"obj_taken7"}, {{7, 1}}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved10.skip"));
}

TEST_F(Level9Shell, TooFewCoinsShowTheEarnFace) {
  continueIn({"zoom9", {}, {}}, true, 24);
  tooFewCoins("puzzlesolved4", 24);
  EXPECT_FALSE(s->flag("puzzlesolved4"));
}

// hintIsFree goes on in the session where buyHint has just paid, so the two calls must keep this
// order.
TEST_F(Level9Shell, AHintIsBoughtOnceAndThenFree) {
  continueIn({"zoom3", {}, {}}, true, 40);
  buyHint("zoom3", "zoomhint3");
  hintIsFree();
}

// Each row names a view, the flags held and whether its hint button shows. A button can wait for a
// prerequisite and goes once the view is done: zoom5 has none at first, gets it with obj_taken3
// and loses it with puzzlesolved2. In zoom24 four filled sockets keep the button and obj_hit10
// removes it.
TEST_F(Level9Shell, HintButtonsFollowTheirViewsProgress) {
  const std::vector<std::string> fourButtons{"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  std::vector<std::string> fiveButtons = fourButtons;
  fiveButtons.push_back("obj_hit10");
  const std::vector<HintRow> cases{
      {"zoom1", {}, false},
      {"zoom2", {}, false},
      {"zoom3", {}, true},
      {"zoom3", {"obj_hit1"}, false},
      {"zoom4", {"obj_hit2"}, false},
      {"zoom5", {}, false},
      {"zoom5", {"obj_taken3"}, true},
      {"zoom5", {"obj_taken3", "puzzlesolved2"}, false},
      {"zoom7", {}, false},
      {"zoom7", {"Clue6_saw"}, true},
      {"zoom10", {"obj_hit4"}, true},
      {"zoom10", {"obj_hit4", "obj_hit5"}, false},
      {"zoom12", {}, true},
      {"zoom14", {"Clue13_saw"}, true},
      {"zoom14", {"Clue13_saw", "puzzlesolved6"}, false},
      {"zoom16", {}, false},
      {"zoom19", {"obj_hit17", "obj_hit18"}, false},
      {"zoom19", {"obj_hit17", "obj_hit18", "obj_hit19"}, true},
      {"zoom23", {}, false},
      {"zoom23", {"Clue22_saw"}, true},
      {"zoom24", fourButtons, true},
      {"zoom24", fiveButtons, false},
  };
  expectHintButtons(*s, cases, true);
}

}  // namespace
}  // namespace levels::test
