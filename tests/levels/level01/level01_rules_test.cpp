// Level 1's own rules: items used twice or kept, close-ups that empty the dustbin, prerequisites
// of the puzzles, rooms emptied of their views, the way between the rooms at every step, where
// a continue from a close-up lands, and the exit seen again.
#include <set>

#include "../level_rules.h"
#include "level01_route.h"
#include "levels/level01/codes.h"
#include "runtime/services_fake.h"

namespace levels::test {
namespace {

namespace codes = levels::level01::codes;

using Rules = Level1Test;

// The route drops the Object on the pedestal first. Here the press comes first, and the count
// again goes from 1 to 0 only at the second drop.
TEST_F(Rules, TheObjectStaysAfterItsFirstDropWhicheverComesFirst) {
  s->newGame();
  // Stops just before the pedestal step, when the Object is in the inventory and neither drop has
  // been made.
  playRoad(*s, level1Route(), 0, stepsBefore(level1Route(), "the Object on the pedestal"));
  s->goTo("zoom11");  // the press before the pedestal
  s->drag(2, "zm3");
  EXPECT_TRUE(s->flag("obj_hit3"));
  EXPECT_EQ(s->units(2), 1);
  s->goTo("zoom8");
  s->drag(2, "zm2");
  EXPECT_TRUE(s->flag("obj_hit2"));
  EXPECT_EQ(s->units(2), 0);
}

TEST_F(Rules, TheDustbinStaysUntilBothThingsInsideAreTaken) {
  s->newGame();
  // Plays the first step alone, which ends in zoom2 with the dustbin in the inventory. The last
  // check below relies on that place.
  playRoad(*s, level1Route(), 0, 1);
  s->open(1);
  s->tap("open1.mc");
  s->wait(600);
  s->take(6);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(1), 1) << "the bullet is still inside";
  s->open(1);
  // Checked without any wait: the lid was opened on the earlier visit and must not play its
  // animation again.
  EXPECT_EQ(s->find("open1")->currentFrame(), s->find("open1")->totalFrames()) << "open at once";
  EXPECT_FALSE(s->shown("object6"));
  s->take(12);
  EXPECT_EQ(s->units(1), 1) << "the dustbin goes only when the close-up closes";
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(1), 0);
  EXPECT_EQ(s->label(), "zoom2") << "back where the close-up was opened";
}

TEST_F(Rules, AChessCoinThatMissesTheSquaresIsKept) {
  s->newGame();
  // By this step all five chess coins are held, so a lost coin shows as a count below 5.
  playRoad(*s, level1Route(), 0, stepsBefore(level1Route(), "five chess coins"));
  s->goTo("zoom20");
  s->drag(10, "zm6");  // the board's middle, below its squares
  EXPECT_EQ(s->units(10), 5);
  EXPECT_FALSE(s->flag("obj_hit6"));
  // Square s3 goes with obj_hit8, as the squares' flags start at obj_hit6 for s1. The count falls
  // from 5 to 4 here and stays at 4 when the same square is tried again.
  s->drag(10, "zm6.s3");
  EXPECT_EQ(s->units(10), 4);
  EXPECT_TRUE(s->flag("obj_hit8")) << "the square it touches takes it";
  s->drag(10, "zm6.s3");
  EXPECT_EQ(s->units(10), 4) << "a filled square takes no second coin";
}

// A puzzle played right while one thing it needs is missing stays locked; with it, the same
// play opens it.
struct Prerequisite {
  // The flag that solving sets. It also becomes the name of the test instance, so it must be
  // unique and hold only letters, digits and underscores.
  const char* puzzle;
  // The place the save stands in, so that play can start without walking there.
  const char* view;
  // The one flag that differs between the two runs.
  const char* missing;
  // Gives the right solution in both runs, so a puzzle that stays locked does so for want of the
  // flag and not for a wrong answer.
  std::function<void(Level1Session&)> play;
  // Set in both runs, for state the puzzle needs besides the flag under test.
  std::vector<std::pair<std::string, rt::Value>> also;  // more of the save
};

std::vector<Prerequisite> prerequisites() {
  // The returned lambda runs long after this call, so it keeps its own copy of the code. It keeps
  // the lock's name as a bare pointer, which is fine for string literals but not for a temporary
  // string.
  auto dials = [](const char* lock, std::vector<int> code) {
    return [lock, code](Level1Session& s) { s.setDials(lock, code); };
  };
  return {
      {"puzzlesolved2", "zoom3", "puzzlesolved1", dials("puzzlesolved2", codes::kBigLock), {}},
      {"puzzlesolved3", "zoom5", "obj_taken6", dials("puzzlesolved3", {7, 5, 3, 1}), {}},
      {"puzzlesolved4", "zoom6", "Clue4_saw", dials("puzzlesolved4", codes::kSmallBox), {}},
      {"puzzlesolved12", "zoom10", "obj_hit2", dials("puzzlesolved12", codes::kWorkbench), {}},
      {"puzzlesolved9", "zoom18", "Clue17_saw", dials("puzzlesolved9", codes::kHallLock), {}},
      {"puzzlesolved7", "zoom15", "obj_hit5",
       [](Level1Session& s) {
         for (int k = 1; k <= 6; ++k) s.tap("puzzlesolved7.s" + std::to_string(k));
       },
       {}},
      {"puzzlesolved5", "zoom12", "open3",
       [](Level1Session& s) {
         for (int k = 1; k <= 8; ++k)
           s.dragFrom("puzzlesolved5.s" + std::to_string(k), "puzzlesolved5.ss" + std::to_string(k));
       },
       {}},
      {"puzzlesolved11", "zoom24", "obj_taken3",
       [](Level1Session& s) {
         // The obj_hit4 in this row's save stands for the card being in the reader already, so the
         // keypad can be played alone.
         for (int digit : codes::kKeypad) s.tap("zm4.N" + std::to_string(digit));
         s.tap("zm4.ENTERR");
       },
       {{"obj_hit4", rt::Value(true)}}},
  };
}

class Prerequisites : public Level1Test, public ::testing::WithParamInterface<Prerequisite> {
 protected:
  // A save standing in the puzzle's view, with every room open.
  void continueIn(const Prerequisite& p, bool withIt) {
    Save save{p.view, {"obj_hit1", "open6", "open20"}, {}, 0, p.also};
    if (withIt) save.flags.push_back(p.missing);
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    test::continueIn(*s, save);
  }
};

TEST_P(Prerequisites, APuzzleOpensOnlyWithWhatItNeeds) {
  const Prerequisite& p = GetParam();
  continueIn(p, false);
  p.play(*s);
  // Waits before checking, so that a puzzle solving itself late is caught too. The second run has
  // no such wait and expects the flag at once.
  s->wait(1000);
  EXPECT_FALSE(s->flag(p.puzzle)) << "without " << p.missing;
  continueIn(p, true);
  p.play(*s);
  EXPECT_TRUE(s->flag(p.puzzle)) << "with " << p.missing;
}

INSTANTIATE_TEST_SUITE_P(Level1, Prerequisites, ::testing::ValuesIn(prerequisites()),
                         [](const auto& info) { return std::string(info.param.puzzle); });

TEST_F(Rules, RoomsShowNoViewButtonOnceTheirWorkIsDone) {
  s->newGame();
  // Only the card reader's step is left out, so every other view should have finished its work.
  playRoad(*s, level1Route(), 0, stepsBefore(level1Route(), "the card reader"));
  // Collects zoomN before zomN for each N from 1 to 45, which fixes the order the expected lists
  // must use. zomhit1 falls outside that pattern and is asked for separately.
  auto buttons = [&] {
    std::vector<std::string> left;
    for (int n = 1; n <= 45; ++n)
      for (std::string name : {"zoom" + std::to_string(n), "zom" + std::to_string(n)})
        if (s->shown(name)) left.push_back(name);
    if (s->shown("zomhit1")) left.push_back("zomhit1");
    return left;
  };
  for (const char* room : {"main1", "main2", "main3"}) {
    s->goTo(room);
    EXPECT_EQ(buttons(), std::vector<std::string>{}) << room;
  }
  s->goTo("main4");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"zoom24", "zom24"})) << "only the card reader is left";
}

// A close-up writes the resume label of its frame; a continue goes there when it is a place of
// the level, else to the first room.
TEST_F(Rules, AContinueFromACloseUpLandsWhereItsLabelLeads) {
  // Each pair is an inventory item and the place a continue leads to after its close-up. The save
  // stands in main2, so landing in main1 or zoom3 cannot be mistaken for simply staying put.
  const std::vector<std::pair<int, std::string>> cases{{1, "main1"}, {6, "main1"}, {8, "main1"},
                                                       {5, "main1"}, {3, "zoom3"}};
  for (const auto& [item, lands] : cases) {
    SCOPED_TRACE("the close-up of item " + std::to_string(item));
    continueIn(*s, {"main2", {"obj_hit1"}, {{item, 1}}});
    // A failed ASSERT inside a helper leaves only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    s->open(item);
    // rfind with position 0 matches only at the start, so this holds for labels that begin with
    // "iner".
    ASSERT_EQ(s->label().rfind("iner", 0), 0u);
    s->reload();
    s->continueGame();
    EXPECT_EQ(s->label(), lands);
    EXPECT_EQ(s->units(item), 1);
  }
}

TEST_F(Rules, AContinueAfterTheExitShowsTheCompletePanelAtOnce) {
  s->newGame();
  playRoad(*s, level1Route(), 0, level1Route().size());
  ASSERT_TRUE(s->shown("great"));
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "main4");
  ASSERT_TRUE(s->shown("great"));
  // No time passes between the continue and this check, so the panel must already stand on frame 2
  // without playing its way there.
  EXPECT_EQ(s->find("great")->currentFrame(), 2);
  s->tap("great.con");
  EXPECT_EQ(s->label(), "end");
  // Leaving through the panel clears the whole save, so this has to come after everything that
  // reads it.
  EXPECT_TRUE(s->store().empty());
}

}  // namespace
}  // namespace levels::test

namespace levels::test {
namespace {

using Props = Level1Test;

TEST_F(Props, LinkButtonsOpenTheirConfiguredPages) {
  const std::vector<std::pair<std::string, std::string>> links{
      {"walkthroughbutton1.walkthrough", "level.walkthrough.1"}, {"sociallink1.googleBtn", "social.page.1"},
      {"sociallink2.tweeterBtn", "social.page.2"},         {"sociallink3.faceBtn", "social.page.3"},
      {"linkbutton1", "games.page"},                              {"linkbutton2", "site.page"},
      {"linkbutton3", "developer.page"}};
  // Each address ends in its own key, so a button that opens another button's page shows up in the
  // comparison.
  for (const auto& [button, key] : links) s->runtime().settings().set(key, "https://example.org/" + key);
  for (const char* f : {"obj_hit1", "open6", "open20"}) s->seed(f, rt::Value(true));
  s->seed("saved", rt::Value("saved"));
  s->load();
  s->continueGame();
  auto* urls = dynamic_cast<rt::FakeUrlOpener*>(s->runtime().services().urls.get());
  ASSERT_NE(urls, nullptr);
  std::vector<std::string> expected;
  for (const auto& [button, key] : links) {
    // The buttons whose names begin with "linkbutton" are in the exit hall, the others in the
    // first room. The open6 seeded above is what lets the session reach main4.
    s->goTo(button.rfind("linkbutton", 0) == 0 ? "main4" : "main1");
    s->tap(button);
    expected.push_back("https://example.org/" + key);
  }
  // Comparing the whole list also catches a tap that opens its page twice or not at all.
  EXPECT_EQ(urls->opened, expected);
}

TEST_F(Props, ThePlainButtonsPlayTheirAnimationsOnce) {
  for (const char* f : {"obj_hit1", "open20"}) s->seed(f, rt::Value(true));
  s->seed("saved", rt::Value("saved"));
  s->load();
  s->continueGame();
  // The number is the frame the animation must rest on: 5 for animation1 and 6 for animation2.
  for (const auto& [room, button, animation, last] :
       std::vector<std::tuple<std::string, std::string, std::string, int>>{{"main2", "plainbutton1", "animation1", 5},
                                                                           {"main3", "plainbutton2", "animation2", 6}}) {
    s->goTo(room);
    EXPECT_EQ(s->find(animation)->currentFrame(), 1);
    s->tap(button);
    s->wait(1000);
    EXPECT_EQ(s->find(animation)->currentFrame(), last) << animation;
    // The frame alone could be a moment in a loop; having stopped as well shows that it played
    // through once.
    EXPECT_FALSE(s->find(animation)->isPlaying());
  }
}

}  // namespace
}  // namespace levels::test
