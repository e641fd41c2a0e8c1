// Level 3 played through: from "play" to "end" alone with one leave-and-continue in the middle of
// the feeder board, taken up again after leaving at any step, every opened room reachable after
// every step, and "play" over a save.
#include <map>

#include "engine/score.h"
#include "level03_route.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

class Level3Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level3Module()); }
  void TearDown() override { s.reset(); }
  std::unique_ptr<LevelSession> s;
};

std::string text(LevelSession& s, const std::string& path) {
  auto* t = dynamic_cast<rt::TextField*>(s.find(path));
  return t ? t->text : "<no text " + path + ">";
}

// The level-complete panel with the score of the clock, every flag of the road set and saved,
// then "end": an empty level store and a reset state store.
void expectEnd(LevelSession& s) {
  EXPECT_EQ(s.label(), "zoom23");
  ASSERT_TRUE(s.shown("great"));
  EXPECT_EQ(s.find("great")->currentFrame(), 2);
  for (const auto& f : level3Flags()) {
    EXPECT_TRUE(s.flag(f)) << f;
    EXPECT_TRUE(s.store().getBool(f)) << f << " in the level store";
  }
  EXPECT_FALSE(s.flag("obj_hit16")) << "the one tool opens one door";
  const double seconds = s.game().timeCount;
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(s.game().gameScore, engine::scoreFor(seconds));
  EXPECT_EQ(text(s, "great.score_txt"), rt::formatNumber(engine::scoreFor(seconds)));
  s.tap("great.con");
  EXPECT_EQ(s.label(), "end");
  EXPECT_TRUE(s.store().empty());
  EXPECT_FALSE(s.flag("open22"));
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
    for (const auto& f : level3Flags()) shot.flags[f] = s.flag(f);
    shot.seconds = s.game().timeCount;
    for (auto [board, dealt] : {std::pair{"storearr1", "swapvar1"}, {"storearr2", "swapvar2"},
                                {"storearr6", "swapvar3"}, {"storearr8", "swapvar4"}})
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
  for (const auto& [board, layout] : before.boards) EXPECT_EQ(s.data().get(board), layout) << board;
}

using Level3PlayThrough = Level3Test;

// The whole road alone; half way through the feeder board the level is left and continued: the
// board comes back as it was left, and the feeder hands its list out again from the start.
TEST_F(Level3PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheFeederBoard) {
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->store().has("saved"));
  const std::size_t feeder = level3StepsBefore("the feeder board");
  playLevel3(*s, 0, feeder);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom5");
  EXPECT_TRUE(s->flag("swapvar1")) << "dealt empty on the first visit";
  // Three pieces out (Sun, Moon, Star placed on their way), the fourth waiting in the feeder.
  boardMoves3(*s, "puzzlesolved1", feederMoves(), 0, 15);
  const std::vector<int> halfDone = boardCells3(*s, "puzzlesolved1", 25);
  ASSERT_EQ(halfDone[0], 4) << "the fourth piece waits in the feeder";
  s->wait(2000);
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  ASSERT_EQ(s->label(), "zoom5");
  EXPECT_EQ(boardCells3(*s, "puzzlesolved1", 25), halfDone) << "the board is not dealt again";
  // The waiting piece goes first; then the feeder hands its list out again from the start.
  s->tap("puzzlesolved1.mc.a1");
  s->tap("puzzlesolved1.mc.a2");
  s->wait(550);
  EXPECT_EQ(boardCells3(*s, "puzzlesolved1", 25)[0], 3) << "the list from its first entry";
  boardMoves3(*s, "puzzlesolved1", feederMovesAfterContinue(), 1);
  s->wait(1000);
  EXPECT_TRUE(s->flag("puzzlesolved1"));
  s->take(5);
  playLevel3(*s, feeder + 1, level3Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

class Level3LeaveAndContinue : public Level3Test, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(Level3LeaveAndContinue, TakesTheRoadUpWhereItWasLeft) {
  const std::size_t cut = GetParam();
  s->newGame();
  playLevel3(*s, 0, cut);
  ASSERT_FALSE(HasFatalFailure());
  s->wait(3000);
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  playLevel3(*s, cut, level3Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
}

INSTANTIATE_TEST_SUITE_P(AfterEveryStep, Level3LeaveAndContinue, ::testing::Range<std::size_t>(1, 22),
                         [](const auto& info) { return "step" + std::to_string(info.param); });

TEST_F(Level3LeaveAndContinue, PlayOverASaveStartsClean) {
  s->newGame();
  playLevel3(*s, 0, level3StepsBefore("the feeder board") + 1);
  ASSERT_FALSE(HasFatalFailure());
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  for (int item = 1; item <= 17; ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  for (const auto& f : level3Flags()) EXPECT_FALSE(s->flag(f)) << f;
  EXPECT_EQ(s->game().timeCount, 0);
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_FALSE(s->store().has("storearr1"));
  EXPECT_FALSE(s->shown("main2")) << "the hall is closed again";
}

// From every room the player has opened, the visible scene buttons lead to every other opened
// room and to no closed one, after every step of the road.
TEST_F(Level3Test, EveryOpenedRoomReachesEveryOtherAtEveryStep) {
  s->newGame();
  const auto& steps = level3Route();
  for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
    playLevel3(*s, k, k + 1);
    ASSERT_FALSE(HasFatalFailure());
    const std::set<std::string> opened = level3Opened(*s);
    const std::string back = s->label();
    std::map<std::string, std::set<std::string>> buttons;
    for (const auto& scene : opened) {
      s->goTo(scene);
      for (int n = 1; n <= 5; ++n) {
        const std::string main = "main" + std::to_string(n);
        for (const std::string& path : {main, "open22." + main, "zm2." + main})
          if (s->shown(path) && s->tappable(path)) buttons[scene].insert(main);
      }
    }
    for (const auto& from : opened) {
      std::set<std::string> reached{from};
      std::vector<std::string> todo{from};
      while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        for (const auto& next : buttons[at])
          if (reached.insert(next).second) todo.push_back(next);
      }
      EXPECT_EQ(reached, opened) << "from " << from << " after step " << k + 1;
    }
    s->goTo(back.rfind("main", 0) == 0 ? back : "main1");
  }
}

}  // namespace
}  // namespace levels::test
