// Level 10 inside a shell: the paid skips of its two slide boards and the hints, against a fake
// shell that counts the coins; alone, no skip is offered.
#include "../level_rules.h"
#include "level10_route.h"

namespace levels::test {
namespace {

// Seeds a play in which main2 and main3 can be reached; obj_hit1, which opens main4, is left out.
const std::vector<std::string> kRooms{"obj_hit2", "obj_hit3", "obj_hit33"};

using Level10Shell = LevelTest<level10Module>;

// The board's clip and the flag it sets are separate fields because they can differ: the swap
// board is zm5 but sets puzzlesolved5, while the tree board uses one name for both.
struct SkipCase {
  const char* name;
  const char* place;
  const char* board;
  std::vector<std::string> needs;  // what the board needs before it is played
  const char* solved;
  std::vector<int> rewards;
};

const SkipCase kSkips[] = {
    {"SwapBoardOnceTheButtonIsIn", "zoom13", "zm5", {"obj_hit5"}, "puzzlesolved5", {17, 18}},
    {"TreeBoardAtOnce", "zoom19", "puzzlesolved7", {}, "puzzlesolved7", {1}},
};

class Level10Skips : public Level10Shell, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Level10Skips, OfferedInTheShellAndPaidOnce) {
  const SkipCase& c = GetParam();
  // A copy, as the shared list must stay the same for the other cases.
  std::vector<std::string> flags = kRooms;
  flags.insert(flags.end(), c.needs.begin(), c.needs.end());
  // The same place is entered twice, first without a shell and then with one, so the skip's
  // absence and presence differ by the shell alone.
  continueIn({c.place, flags, {}}, false);
  EXPECT_FALSE(s->shown(std::string(c.board) + ".skip")) << "alone";
  continueIn({c.place, flags, {}}, true);
  paySkip(c.board);
  EXPECT_TRUE(s->flag(c.solved));
  EXPECT_TRUE(s->store().getBool(c.solved));
  s->wait(1000);  // the opening plays to the solved view
  // A paid skip solves the board but does not hand over its rewards; they are still picked up by
  // hand.
  for (int reward : c.rewards) s->take(reward);
  EXPECT_EQ(s->shell()->coins, 5) << "charged once";
}

// GoogleTest builds the test names from these, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Level10, Level10Skips, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

// Without obj_hit5 the board is still closed, so even a shell brings no skip.
TEST_F(Level10Shell, TheClosedSwapBoardOffersNoSkip) {
  continueIn({"zoom13", kRooms, {}}, true);
  EXPECT_FALSE(s->shown("zm5.skip"));
}

TEST_F(Level10Shell, TooFewCoinsShowTheEarnFace) {
  continueIn({"zoom19", kRooms, {}}, true, 24);
  tooFewCoins("puzzlesolved7", 24);
}

TEST_F(Level10Shell, AHintIsBoughtOnceAndThenFree) {
  continueIn({"zoom2", {}, {}}, true, 40);
  buyHint("zoom2", "zoomhint2");
  hintIsFree();
}

TEST_F(Level10Shell, HintButtonsFollowTheirViewsProgress) {
  // Each row gives a view, the flags set before it and whether its hint button shows. In zoom6 the
  // button comes with obj_taken1 and goes with puzzlesolved2; in zoom23 three of the four Clue
  // pieces are not enough.
  const std::vector<HintRow> cases{
      {"zoom1", {}, false},
      {"zoom6", {"obj_hit2"}, false},
      {"zoom6", {"obj_hit2", "obj_taken1"}, true},
      {"zoom6", {"obj_hit2", "obj_taken1", "puzzlesolved2"}, false},
      {"zoom22", {}, false},
      {"zoom22", {"Clue21_saw"}, true},
      {"zoom23", {"obj_hit2", "obj_hit3", "obj_taken9", "obj_taken10", "obj_taken11"}, false},
      {"zoom23", {"obj_hit2", "obj_hit3", "obj_taken9", "obj_taken10", "obj_taken11", "obj_taken12"}, true},
      {"zoom25", {"obj_hit2", "obj_hit3"}, false},
      {"zoom25", {"obj_hit2", "obj_hit3", "puzzlesolved11"}, true},
      {"zoom25", {"obj_hit2", "obj_hit3", "puzzlesolved11", "puzzlesolved12"}, false},
      {"zoom14", {"obj_hit2", "obj_hit14", "obj_hit15", "obj_hit16", "obj_hit17", "obj_hit18"}, false},
      {"zoom13", {"obj_hit2", "obj_hit3"}, false},
      {"zoom19", {"obj_hit2"}, false},
  };
  expectHintButtons(*s, cases, true);
}

}  // namespace
}  // namespace levels::test
