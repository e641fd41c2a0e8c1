// Level 5 played through: from "play" to "end" alone with one leave-and-continue in the middle of
// the saved sliding board, taken up again after leaving at any step, "play" over a save, and
// every opened room reachable from every other after every step.
#include <map>
#include <set>

#include "engine/score.h"
#include "level05_route.h"
#include "levels/level05/codes.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

namespace codes = levels::level05::codes;

class Level5Test : public ::testing::Test {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(level5Module()); }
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
  EXPECT_EQ(s.label(), "zoom27");
  ASSERT_TRUE(s.shown("great"));
  EXPECT_EQ(s.find("great")->currentFrame(), 2);
  EXPECT_EQ(s.find("zm8")->currentFrame(), 72);
  for (const auto& f : level5Flags()) {
    EXPECT_TRUE(s.flag(f)) << f;
    EXPECT_TRUE(s.store().getBool(f)) << f << " in the level store";
  }
  const double seconds = s.game().timeCount;
  EXPECT_GT(seconds, 0);
  EXPECT_EQ(s.game().gameScore, engine::scoreFor(seconds));
  EXPECT_EQ(text(s, "great.score_txt"), rt::formatNumber(engine::scoreFor(seconds)));
  EXPECT_EQ(s.store().getNumber("gameScore", -1), engine::scoreFor(seconds));
  s.tap("great.con");
  EXPECT_EQ(s.label(), "end");
  EXPECT_TRUE(s.store().empty());
  EXPECT_FALSE(s.flag("obj_hit8"));
  EXPECT_EQ(s.data().currentlabel(), "main1");
}

// What a continue must bring back.
struct Snapshot {
  std::string resume;
  std::map<int, int> units;
  std::map<std::string, bool> flags;
  double seconds = 0;
  rt::Value board;

  static Snapshot of(LevelSession& s) {
    Snapshot shot;
    shot.resume = s.data().currentlabel();
    for (int item = 1; item <= 19; ++item) shot.units[item] = s.units(item);
    for (const auto& f : level5Flags()) shot.flags[f] = s.flag(f);
    shot.seconds = s.game().timeCount;
    if (s.flag("swapvar3")) shot.board = s.data().get("storearr11");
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
  if (!before.board.isNull()) {
    EXPECT_EQ(s.data().get("storearr11"), before.board);
  }
}

using Level5PlayThrough = Level5Test;

TEST_F(Level5PlayThrough, FromPlayToEndAloneWithAContinueInTheMiddleOfTheSlidingBoard) {
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_FALSE(s->store().has("saved"));
  const std::size_t board = level5StepsBefore("the sliding board");
  playLevel5(*s, 0, board);
  ASSERT_FALSE(HasFatalFailure());

  s->goTo("zoom17");
  EXPECT_TRUE(s->flag("swapvar3")) << "dealt on the first visit";
  EXPECT_EQ(slidingBoardCells(*s), codes::kSliderStart);
  s->tap("open4.mc");
  s->wait(600);
  slideBoardMoves(*s, 0, 8);
  const std::vector<int> halfDone = slidingBoardCells(*s);
  ASSERT_NE(halfDone, codes::kSliderStart);
  s->wait(2000);
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  ASSERT_EQ(s->label(), "zoom17");
  EXPECT_EQ(slidingBoardCells(*s), halfDone) << "the board is not dealt again";
  slideBoardMoves(*s, 8, slidingBoardMoves().size());
  s->wait(1200);
  EXPECT_TRUE(s->flag("puzzlesolved11"));
  s->take(19);

  playLevel5(*s, board + 1, level5Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

class Level5LeaveAndContinue : public Level5Test, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(Level5LeaveAndContinue, TakesTheRoadUpWhereItWasLeft) {
  const std::size_t cut = GetParam();
  s->newGame();
  playLevel5(*s, 0, cut);
  ASSERT_FALSE(HasFatalFailure());
  s->wait(3000);
  const Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  playLevel5(*s, cut, level5Route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
}

INSTANTIATE_TEST_SUITE_P(AfterEveryStep, Level5LeaveAndContinue, ::testing::Range<std::size_t>(1, 25),
                         [](const auto& info) { return "step" + std::to_string(info.param); });

TEST_F(Level5LeaveAndContinue, PlayOverASaveStartsClean) {
  s->newGame();
  playLevel5(*s, 0, level5StepsBefore("the second key") + 1);
  ASSERT_FALSE(HasFatalFailure());
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  for (int item = 1; item <= 19; ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  for (const auto& f : level5Flags()) EXPECT_FALSE(s->flag(f)) << f;
  EXPECT_EQ(s->game().timeCount, 0);
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1) << "the hall door is shut again";
  EXPECT_FALSE(s->shown("main2"));
  EXPECT_FALSE(s->shown("main3"));
}

// The scene buttons each room shows, looked at room by room.
std::map<std::string, std::set<std::string>> sceneButtons(LevelSession& s) {
  std::map<std::string, std::set<std::string>> map;
  const std::string back = s.label();
  for (int n = 1; n <= 4; ++n) {
    const std::string room = "main" + std::to_string(n);
    s.game().gotoAndStop(room);
    for (int m = 1; m <= 10; ++m)
      if (s.tappable("main" + std::to_string(m))) map[room].insert("main" + std::to_string(m));
  }
  s.game().gotoAndStop(back);
  return map;
}

TEST_F(Level5Test, EveryOpenedRoomReachesEveryOtherAtEveryStep) {
  s->newGame();
  for (std::size_t k = 0; k + 1 < level5Route().size(); ++k) {
    playLevel5(*s, k, k + 1);
    ASSERT_FALSE(HasFatalFailure());
    std::set<std::string> opened{"main1"};
    if (s->flag("obj_hit1")) opened.insert("main2");
    if (s->flag("obj_hit2")) opened.insert("main3");
    if (s->flag("obj_hit7")) opened.insert("main4");
    auto buttons = sceneButtons(*s);
    for (const auto& from : opened) {
      std::set<std::string> reached{from};
      std::vector<std::string> todo{from};
      while (!todo.empty()) {
        std::string room = todo.back();
        todo.pop_back();
        for (const auto& next : buttons[room]) {
          EXPECT_TRUE(opened.count(next)) << room << " shows a button to " << next << " after step " << k + 1;
          if (reached.insert(next).second) todo.push_back(next);
        }
      }
      EXPECT_EQ(reached, opened) << "from " << from << " after step " << k + 1;
    }
  }
}

}  // namespace
}  // namespace levels::test
