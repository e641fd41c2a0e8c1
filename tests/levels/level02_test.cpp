// Level 2 played through: from "play" to "end" alone with one leave-and-continue in the middle of
// a saved board, taken up again after leaving at any step, and "play" over a save.
#include <map>

#include "engine/score.h"
#include "level02_route.h"
#include "levels/level02/codes.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

namespace codes = levels::level02::codes;

class Level2Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level2Module()); }
  void TearDown() override { s.reset(); }
  std::unique_ptr<LevelSession> s;
};

std::string text(LevelSession& s, const std::string& path) {
  auto* t = dynamic_cast<rt::TextField*>(s.find(path));
  return t ? t->text : "<no text " + path + ">";
}

// The level-complete panel with the score of the clock, every flag of the level set and saved,
// then "end": an empty level store and a reset state store.
void expectEnd(LevelSession& s) {
  EXPECT_EQ(s.label(), "main6");
  ASSERT_TRUE(s.shown("great"));
  EXPECT_EQ(s.find("great")->currentFrame(), 2);
  for (const auto& f : level2Flags()) {
    EXPECT_TRUE(s.flag(f)) << f;
    EXPECT_TRUE(s.store().getBool(f)) << f << " in the level store";
  }
  EXPECT_FALSE(s.flag("puzzlesolved11")) << "the gauges never open";
  const double seconds = s.game().timeCount;
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(s.game().gameScore, engine::scoreFor(seconds));
  EXPECT_EQ(text(s, "great.score_txt"), rt::formatNumber(engine::scoreFor(seconds)));
  EXPECT_EQ(s.store().getNumber("gameScore", -1), engine::scoreFor(seconds));
  s.tap("great.con");
  EXPECT_EQ(s.label(), "end");
  EXPECT_TRUE(s.store().empty());
  EXPECT_FALSE(s.flag("obj_hit2"));
  EXPECT_FALSE(s.flag("Clue26_saw"));
  EXPECT_EQ(s.data().currentlabel(), "main1");
}

// What a continue must bring back.
struct Snapshot {
  std::string resume;
  std::map<int, int> units;
  std::map<std::string, bool> flags;
  double seconds = 0;
  std::map<std::string, rt::Value> boards;

  static Snapshot of(LevelSession& s) {
    Snapshot shot;
    shot.resume = s.data().currentlabel();
    for (int item = 1; item <= 17; ++item) shot.units[item] = s.units(item);
    for (const auto& f : level2Flags()) shot.flags[f] = s.flag(f);
    shot.seconds = s.game().timeCount;
    // A board's layout once it has been dealt (before, the restore fills in a default list).
    for (auto [board, dealt] : {std::pair{"storearr7", "swapvar2"}, {"storearr8", "swapvar3"}, {"storearr14", "swapvar4"}})
      if (s.flag(dealt)) shot.boards[board] = s.data().get(board);
    return shot;
  }
};

void expectRestored(LevelSession& s, const Snapshot& before) {
  const std::string place = s.game().isPlace(before.resume) ? before.resume : "main1";
  EXPECT_EQ(s.label(), place);
  for (auto [item, count] : before.units) EXPECT_EQ(s.units(item), count) << "item " << item;
  for (const auto& [f, on] : before.flags) EXPECT_EQ(s.flag(f), on) << f;
  EXPECT_EQ(s.game().timeCount, before.seconds);
  EXPECT_EQ(text(s, "time_txt"), engine::clockText(before.seconds));
  for (const auto& [board, layout] : before.boards) EXPECT_EQ(s.data().get(board), layout) << board;
}

using Level2PlayThrough = Level2Test;

// The whole road alone; half way through the number slider the level is left and continued, and
// the slider comes back as it was left.
TEST_F(Level2PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheSlider) {
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_EQ(text(*s, "time_txt"), "00:00");
  const std::size_t slider = level2StepsBefore("the number slider");
  playLevel2(*s, 0, slider);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom10");
  EXPECT_TRUE(s->flag("swapvar2")) << "dealt on the first visit";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 0, 25);
  const std::vector<int> halfDone = boardCells(*s, "puzzlesolved7", 14);
  ASSERT_NE(halfDone, codes::kSliderStart);
  s->wait(2000);  // the clock runs on
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  ASSERT_EQ(s->label(), "zoom10");
  EXPECT_EQ(boardCells(*s, "puzzlesolved7", 14), halfDone) << "the slider is not dealt again";
  boardMoves(*s, "puzzlesolved7", sliderMoves(), 25);
  s->wait(600);
  EXPECT_TRUE(s->flag("puzzlesolved7"));
  s->take(21);

  playLevel2(*s, slider + 1, level2Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

class Level2LeaveAndContinue : public Level2Test, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(Level2LeaveAndContinue, TakesTheRoadUpWhereItWasLeft) {
  const std::size_t cut = GetParam();
  s->newGame();
  playLevel2(*s, 0, cut);
  ASSERT_FALSE(HasFatalFailure());
  s->wait(3000);
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  playLevel2(*s, cut, level2Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
}

INSTANTIATE_TEST_SUITE_P(AfterEveryStep, Level2LeaveAndContinue, ::testing::Range<std::size_t>(1, 25),
                         [](const auto& info) { return "step" + std::to_string(info.param); });

TEST_F(Level2LeaveAndContinue, PlayOverASaveStartsClean) {
  s->newGame();
  playLevel2(*s, 0, level2StepsBefore("the row of tiles") + 1);
  ASSERT_FALSE(HasFatalFailure());
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  for (int item = 1; item <= 17; ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  for (const auto& f : level2Flags()) EXPECT_FALSE(s->flag(f)) << f;
  EXPECT_EQ(s->game().timeCount, 0);
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_FALSE(s->store().has("storearr8"));
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the door is closed again";
  EXPECT_FALSE(s->shown("main2"));
}

}  // namespace
}  // namespace levels::test
