// Level 1 played through: from "play" to "end" alone, taken up again after leaving at any step,
// a board left half done, and "play" over a save.
#include <cmath>

#include "engine/level_store.h"
#include "engine/score.h"
#include "level01_route.h"
#include "levels/level01/codes.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

// When the path is not shown or is no text field, the returned marker carries the path, so a
// failed comparison says which field was absent.
std::string text(Level1Session& s, const std::string& path) {
  auto* t = dynamic_cast<rt::TextField*>(s.find(path));
  return t ? t->text : "<no text " + path + ">";
}

// The level-complete panel with the score of the clock, every flag of the level set and saved,
// then "end": an empty level store and a reset state store.
void expectEnd(Level1Session& s) {
  EXPECT_EQ(s.label(), "main4");
  ASSERT_TRUE(s.shown("great"));
  EXPECT_EQ(s.find("great")->currentFrame(), 2);
  // The flags and the score have to be read before "great.con" is tapped, since that tap empties
  // the store and resets the state.
  for (const auto& f : levelFlags()) {
    EXPECT_TRUE(s.flag(f)) << f;
    EXPECT_TRUE(s.store().getBool(f)) << f << " in the level store";
  }
  const double seconds = s.game().timeCount;
  EXPECT_GT(seconds, 0);
  // The expected score is worked out from the clock's own reading, so the test holds no matter how
  // long the road took.
  EXPECT_EQ(s.game().gameScore, engine::scoreFor(seconds));
  EXPECT_EQ(text(s, "great.score_txt"), rt::formatNumber(engine::scoreFor(seconds)));
  EXPECT_EQ(s.store().getNumber("gameScore", -1), engine::scoreFor(seconds));
  s.tap("great.con");
  EXPECT_EQ(s.label(), "end");
  EXPECT_TRUE(s.store().empty());
  EXPECT_FALSE(s.flag("puzzlesolved11"));
  EXPECT_EQ(s.data().currentlabel(), "main1");
}

using PlayThrough = Level1Test;

TEST_F(PlayThrough, FromPlayToEndAlone) {
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  EXPECT_TRUE(s->shown("open20"));
  // Starting a game does not yet make a save: the "saved" key must still be absent here.
  EXPECT_FALSE(s->store().has("saved"));
  EXPECT_EQ(text(*s, "time_txt"), "00:00");
  playRoute(*s, 0, route().size());
  expectEnd(*s);

  // The next load finds nothing to continue.
  s->load();
  EXPECT_FALSE(s->shown("continue_btn"));
}

// What a continue must bring back.
struct Snapshot {
  // The label the state would resume at, which need not be a place; expectRestored handles both
  // cases.
  std::string resume;
  std::map<int, int> units;
  std::map<std::string, bool> flags;
  double seconds = 0;
  rt::Value board;

  static Snapshot of(Level1Session& s) {
    Snapshot shot;
    shot.resume = s.data().currentlabel();
    for (int item = 1; item <= 12; ++item) shot.units[item] = s.units(item);
    for (const auto& f : levelFlags()) shot.flags[f] = s.flag(f);
    shot.seconds = s.game().timeCount;
    shot.board = s.data().get("storearr8");
    return shot;
  }
};

void expectRestored(Level1Session& s, const Snapshot& before) {
  // A label that is no place of the level cannot be returned to, and the game is then expected in
  // main1.
  const std::string place = s.game().isPlace(before.resume) ? before.resume : "main1";
  EXPECT_EQ(s.label(), place);
  for (auto [item, count] : before.units) EXPECT_EQ(s.units(item), count) << "item " << item;
  for (const auto& [f, on] : before.flags) EXPECT_EQ(s.flag(f), on) << f;
  // Compared exactly, after the 50 ms that continueGame lets pass: a clock that restarted, or had
  // already moved on in that time, would fail.
  EXPECT_EQ(s.game().timeCount, before.seconds);
  EXPECT_EQ(text(s, "time_txt"), engine::clockText(before.seconds));
  // The board is compared just when swapvar1 was set at the time of leaving.
  if (before.flags.at("swapvar1")) {
    EXPECT_EQ(s.data().get("storearr8"), before.board);
  }
}

class LeaveAndContinue : public Level1Test, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LeaveAndContinue, TakesTheRoadUpWhereItWasLeft) {
  // The number of steps played before leaving, and so also the index of the first step to play
  // afterwards.
  const std::size_t cut = GetParam();
  s->newGame();
  playRoute(*s, 0, cut);
  // An ASSERT that fails inside playRoute returns from that function alone, so the test has to
  // stop itself here.
  ASSERT_FALSE(HasFatalFailure());
  s->wait(3000);  // the clock runs on
  Snapshot before = Snapshot::of(*s);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->continueGame();
  expectRestored(*s, before);
  playRoute(*s, cut, route().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(*s);
}

// The range leaves out its upper end, so the cuts run from 1 to 23 and the tests are named step1
// to step23.
INSTANTIATE_TEST_SUITE_P(AfterEveryStep, LeaveAndContinue, ::testing::Range<std::size_t>(1, 24),
                         [](const auto& info) { return "step" + std::to_string(info.param); });

TEST_F(LeaveAndContinue, TheCompassBoardKeepsItsHalfDoneLayout) {
  s->newGame();
  playRoute(*s, 0, stepsBefore("the compass board"));
  s->goTo("zoom16");
  auto cells = [&] {
    std::vector<int> frames;
    // A cell's current frame tells what lies in it, so the 20 frames together describe the layout.
    for (int k = 1; k <= 20; ++k) frames.push_back(s->find("puzzlesolved8.mc.a" + std::to_string(k))->currentFrame());
    return frames;
  };
  const auto& moves = compassMoves();
  // Each move taps the piece and then the hole. The wait after it gives the board time to settle
  // before the next tap.
  for (std::size_t i = 0; i < 20; ++i) {
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].first));
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].second));
    s->wait(550);
  }
  std::vector<int> halfDone = cells();
  // Were the board back at its starting layout, the comparison after the reload could not tell a
  // kept board from a newly dealt one.
  ASSERT_NE(halfDone, levels::level01::codes::kSlideStart);
  Snapshot before = Snapshot::of(*s);
  s->reload();
  s->continueGame();
  expectRestored(*s, before);
  // Asked for separately because expectRestored would also accept main1 if the saved label were no
  // place.
  ASSERT_EQ(s->label(), "zoom16");
  EXPECT_EQ(cells(), halfDone) << "the board is not dealt again";
  // Goes on from move 20 without repeating any, so the solution works out only if the board came
  // back exactly as it was left.
  for (std::size_t i = 20; i < moves.size(); ++i) {
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].first));
    s->tap("puzzlesolved8.mc.a" + std::to_string(moves[i].second));
    s->wait(550);
  }
  s->wait(1000);
  EXPECT_TRUE(s->flag("puzzlesolved8"));
}

// Plays far enough to have items, flags, clock time and an opened door in the save, then checks
// that "play" brings none of them back.
TEST_F(LeaveAndContinue, PlayOverASaveStartsClean) {
  s->newGame();
  playRoute(*s, 0, stepsBefore("the hall"));
  s->wait(5000);
  s->reload();
  ASSERT_TRUE(s->shown("continue_btn"));
  s->tap("play_btn");
  s->wait(50);
  EXPECT_EQ(s->label(), "main1");
  for (int item = 1; item <= 12; ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  for (const auto& f : levelFlags()) EXPECT_FALSE(s->flag(f)) << f;
  // Still zero after the 50 ms wait, although the abandoned game had run for at least 5 seconds.
  EXPECT_EQ(s->game().timeCount, 0);
  EXPECT_FALSE(s->store().has("saved"));
  // The store is asked as well as the running game, since a value left there could return with the
  // next continue.
  EXPECT_FALSE(s->store().getBool("obj_hit1"));
  EXPECT_TRUE(s->shown("open20")) << "the welcome panel shows again";
  EXPECT_TRUE(s->shown("zm1")) << "the door is closed again";
  EXPECT_EQ(s->find("zm1")->currentFrame(), 1);
  EXPECT_FALSE(s->shown("main2"));
}

}  // namespace
}  // namespace levels::test
