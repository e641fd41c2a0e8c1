// Level 3 inside a shell: the paid skips of its three skip copies (each under its own condition)
// and the hints, against a fake shell that counts the coins; alone, no skip is offered.
#include "../level_rules.h"
#include "level03_route.h"

namespace levels::test {
namespace {

using Level3Shell = LevelTest<level3Module>;

// One row of the skip table. `board` is the clip whose `.skip` button is looked for, and `solved`
// is the flag that paying must set in the game and in the store. The two can differ: in zoom6 the
// button sits on zm5, while the flag is puzzlesolved2.
struct SkipCase {
  const char* name;
  const char* place;
  const char* board;
  std::vector<std::string> needs;  // what the skip waits for besides the shell
  const char* solved;
  int reward;
};

const SkipCase kSkips[] = {
    {"FeederBoardOnceTheSketchWasSeen", "zoom5", "puzzlesolved1", {"Clue4_saw"}, "puzzlesolved1", 5},
    {"RingBoardOnceItsSocketIsFilled", "zoom6", "zm5", {"obj_hit5"}, "puzzlesolved2", 11},
    {"HubBoardOnceItsSketchWasSeen", "zoom14", "puzzlesolved6", {"Clue13_saw"}, "puzzlesolved6", 10},
};

class Level3Skips : public Level3Shell, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Level3Skips, OfferedOnlyWhenItsConditionHoldsAndPaidOnce) {
  const SkipCase& c = GetParam();
  // These flags hold in all three continues, so the second and third differ only by the row's
  // `needs`, and the first and second only by the shell.
  std::vector<std::string> flags{"obj_hit4", "obj_hit10"};
  continueIn({c.place, flags, {}}, false);
  EXPECT_FALSE(s->shown(std::string(c.board) + ".skip")) << "alone";
  continueIn({c.place, flags, {}}, true);
  EXPECT_FALSE(s->shown(std::string(c.board) + ".skip")) << "before its condition";
  flags.insert(flags.end(), c.needs.begin(), c.needs.end());
  continueIn({c.place, flags, {}}, true);
  paySkip(c.board);
  EXPECT_TRUE(s->flag(c.solved));
  EXPECT_TRUE(s->store().getBool(c.solved));
  EXPECT_TRUE(s->shown("object" + std::to_string(c.reward))) << "the solved view at once";
  // The coins are read after the reward is taken, so a second charge while leaving the solved
  // board would show here as well.
  s->take(c.reward);
  EXPECT_EQ(s->shell()->coins, 5) << "charged once";
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3Skips, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level3Shell, TooFewCoinsShowTheEarnFace) {
  continueIn({"zoom5", {"obj_hit4", "Clue4_saw"}, {}}, true, 20);
  tooFewCoins("puzzlesolved1", 20);
}

TEST_F(Level3Shell, TheStarBoardAndTheLocksHaveNoSkip) {
  continueIn({"zoom17", {"obj_hit4"}, {}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved8.skip"));
  continueIn({"zoom11", {"obj_hit4"}, {}}, true);
  EXPECT_FALSE(s->shown("puzzlesolved4.skip"));
}

// The book's close-up and the toolbox share one hint flag (`zoomhint2`): buying one makes the
// other free.
TEST_F(Level3Shell, TheBooksHintAndTheToolboxsAreOneHint) {
  continueIn({"zoom2", {}, {}}, true, 40);
  buyHint("zoom2", "zoomhint2");
  s->tap("hintbox.clo");
  s->tap("backbtn");
  // Item 8 is seeded before the reload so that the continued game holds it. Its close-up, iner2,
  // is the second place that uses the flag.
  s->seedHeld({{8, 1}});
  s->reload();
  // A fresh, known balance: if the hint were charged again, the 25 coins checked at the end would
  // have dropped.
  s->shell()->coins = 25;
  s->continueGame();
  s->open(8);
  ASSERT_EQ(s->label(), "iner2");
  ASSERT_TRUE(s->shown("hint_btn"));
  s->tap("hint_btn.mc");
  EXPECT_TRUE(s->shown("hintbox")) << "bought already";
  EXPECT_EQ(s->find("hintbox")->currentLabel(), "iner2");
  EXPECT_EQ(s->shell()->coins, 25);
}

TEST_F(Level3Shell, HintButtonsFollowTheirViewsProgress) {
  // Each row gives a view, the flags already set and whether its hint button shows. The zoom9 rows
  // follow one puzzle through: no button before obj_hit12, a button after it, and none again once
  // puzzlesolved3 is set.
  const std::vector<HintRow> cases{
      {"zoom9", {"obj_hit10"}, false},
      {"zoom9", {"obj_hit10", "obj_hit12"}, true},
      {"zoom9", {"obj_hit10", "obj_hit12", "puzzlesolved3"}, false},
      {"zoom20", {"obj_hit10", "obj_hit6", "obj_hit7", "obj_hit8"}, true},
      {"zoom20", {"obj_hit10", "obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, false},
      {"zoom19", {"obj_hit4"}, false},
      {"zoom19", {"obj_hit4", "Clue18_saw"}, true},
      {"zoom25", {"obj_hit10"}, false},
      {"zoom12", {"obj_hit10", "obj_hit13"}, true},
  };
  expectHintButtons(*s, cases, true);
}

}  // namespace
}  // namespace levels::test
