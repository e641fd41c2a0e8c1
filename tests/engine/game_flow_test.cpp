// Start screen, set-up, the router, scene and view frames, continue and the end.
#include "engine_fixture.h"

namespace engine::test {
namespace {

using GameFlow = EngineTest;

// A new game writes empty slot records and the current label at once, but not `saved`; so a store
// with entries in it isn't yet a game to continue.
TEST_F(GameFlow, NewGameStartsAtMain1WithEmptyRecordsAndNoSave) {
  load();
  EXPECT_EQ(game().currentFrame(), 1);
  EXPECT_FALSE(shown("continue_btn"));
  tap("play_btn");
  wait(10);
  EXPECT_EQ(label(), "main1");
  EXPECT_FALSE(store().has("saved"));
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(store().get("inv" + std::to_string(n)), rt::Value(rt::List{}));
  EXPECT_EQ(store().getText("currentlabel"), "main1");
  EXPECT_EQ(text("time_txt"), "00:00");
}

TEST_F(GameFlow, RouterFollowsLabelsOnlyAndKeepsTheZoomBeforeMainOrder) {
  start();
  tap("zoom2");
  EXPECT_EQ(label(), "zoom2");
  EXPECT_EQ(game().backstr, "main1");
  EXPECT_TRUE(data().flag("Clue2_saw"));
  EXPECT_EQ(store().get("Clue2_saw"), rt::Value(true));
  EXPECT_EQ(store().getText("currentlabel"), "zoom2");
  tap("backbtn");
  EXPECT_EQ(label(), "main1");

  // Names that hold a keyword but are no label change nothing.
  struct Case {
    const char* name;
    const char* expect;
  };
  // Names such as zoommain3 and main2zoom3 hold both keywords, and main2zoom3 even begins with a
  // real label. A router that matched parts of a name would leave main1.
  const Case cases[] = {{"zoom77", "main1"}, {"mainmenu", "main1"}, {"zoommain3", "main1"},
                        {"objectX", "main1"}, {"object99", "main1"}, {"main2zoom3", "main1"}};
  for (const Case& c : cases) {
    game().gotoAndStop("main1");
    auto b = std::make_shared<rt::Clip>();
    b->setName(c.name);
    b->setBox({600, 400, 50, 30});
    game().addChild(b);
    tap(c.name);
    EXPECT_EQ(label(), c.expect) << c.name;
    // Each clip sits in the same box, so one left behind could take the next case's tap.
    b->removeAndDestroy();
  }
}

// Each pick-up sets a flag, but the scene reads its hide rules when it is entered. Taking the Box
// in zoom1 therefore hides zoom1 and its highlight only after the way back to main1.
TEST_F(GameFlow, SceneHideRulesHideWhatIsDoneOnEveryEntry) {
  start();
  EXPECT_TRUE(shown("zoom1"));
  EXPECT_TRUE(shown("object2"));
  take("object2");  // the Key lies on the scene
  tap("zoom1");
  tap("open1.mc");
  wait(500);
  take("open1.object1");
  tap("backbtn");
  EXPECT_FALSE(shown("zoom1"));
  EXPECT_FALSE(shown("zom1"));
  EXPECT_FALSE(shown("object2"));
  EXPECT_TRUE(shown("zoom2"));
  // A conjunction holds only when every flag does.
  data().setFlag("obj_taken9");
  game().gotoAndStop("main2");
  EXPECT_TRUE(shown("zoom4"));
  data().setFlag("obj_taken10");
  // The flag was set while main2 was showing, so the test leaves and comes back to have the rules
  // read again.
  game().gotoAndStop("main1");
  game().gotoAndStop("main2");
  EXPECT_FALSE(shown("zoom4"));
}

// The button needs both a page for the place and a rule that holds with the flags as they are on
// entry.
TEST_F(GameFlow, HintButtonFollowsEachPlacesRule) {
  start(true);
  struct Case {
    const char* label;
    std::vector<std::string> flags;
    bool shown;
  };
  const Case cases[] = {
      {"main1", {}, false},                            // scenes never show it
      {"zoom1", {}, false},                            // "never", and no page
      {"zoom4", {}, false},                            // "never" with a page
      {"zoom2", {}, true},                             // until both sockets are filled
      {"zoom2", {"obj_hit2"}, true},
      {"zoom2", {"obj_hit2", "obj_hit3"}, false},
      {"zoom3", {}, false},                            // from the Rod taken ...
      {"zoom3", {"obj_taken7"}, true},
      {"zoom3", {"obj_taken7", "obj_hit5"}, false},    // ... until the oil is in
      {"zoom3", {"obj_hit5"}, false},                  // the done condition wins
      {"iner1", {}, true},                             // an inner view with a rule
      {"iner2", {}, false},                            // one without
  };
  for (const Case& c : cases) {
    data().resets();
    for (const auto& f : c.flags) data().setFlag(f);
    // Going through main1 makes the next line a real entry, even when two cases in a row use the
    // same label.
    game().gotoAndStop("main1");
    game().gotoAndStop(c.label);
    EXPECT_EQ(shown("hint_btn"), c.shown) << c.label;
  }
}

// The module is destroyed and built anew between the two halves, so what comes back has been
// through the store. The clock counts whole seconds, which is why the values can be compared
// exactly: the 10 ms after the tap add nothing and the next 1000 ms add one.
TEST_F(GameFlow, ContinueReturnsToTheResumeLabelWithFlagsInventoryAndClock) {
  start();
  take("object2");
  tap("zoom2");
  take("holder1.object3");
  wait(3000);
  double played = game().timeCount;
  ASSERT_GE(played, 3);
  unload();
  load();
  EXPECT_TRUE(shown("continue_btn"));
  tap("continue_btn");
  wait(10);
  EXPECT_EQ(label(), "zoom2");
  EXPECT_TRUE(data().flag("obj_taken2"));
  EXPECT_TRUE(data().flag("obj_taken3"));
  EXPECT_EQ(units(2), 1);
  EXPECT_EQ(units(3), 1);
  EXPECT_EQ(game().timeCount, played);
  wait(1000);
  EXPECT_EQ(game().timeCount, played + 1);
}

// The pick-up has written `saved`, so play must empty the store; otherwise the old flags would
// come back with the next continue.
TEST_F(GameFlow, PlayOverASaveStartsAnewAndEmptiesTheStore) {
  start();
  take("object2");
  unload();
  load();
  tap("play_btn");
  wait(10);
  EXPECT_EQ(label(), "main1");
  EXPECT_FALSE(data().flag("obj_taken2"));
  EXPECT_EQ(units(2), 0);
  EXPECT_FALSE(store().has("saved"));
  EXPECT_FALSE(store().has("obj_taken2"));
  EXPECT_EQ(game().timeCount, 0);
}

// The counterpart without a save: the flag stays in the store, but the new module doesn't read it,
// so the data starts with the flag unset.
TEST_F(GameFlow, UnsavedPlayKeepsItsFlagsButOffersNoContinue) {
  start();
  tap("zoom2");  // a seen flag, no pick-up
  unload();
  load();
  EXPECT_FALSE(shown("continue_btn"));
  EXPECT_FALSE(data().flag("Clue2_saw"));
  tap("play_btn");
  wait(10);
  EXPECT_EQ(store().get("Clue2_saw"), rt::Value(true)) << "play without a save does not clear";
}

TEST_F(GameFlow, ResumeLabelThatIsNoPlaceContinuesAtMain1) {
  // zoom46 and zoom30 aren't in the fixture, game and end aren't places of play, and 12 isn't
  // text. Each falls back to main1 and none may stop the continue.
  const std::pair<rt::Value, std::string> cases[] = {
      {rt::Value("zoom3"), "zoom3"}, {rt::Value("main2"), "main2"}, {rt::Value("iner2"), "iner2"},
      {rt::Value("zoom46"), "main1"}, {rt::Value("zoom30"), "main1"}, {rt::Value("game"), "main1"},
      {rt::Value("end"), "main1"},    {rt::Value("nowhere"), "main1"}, {rt::Value(12), "main1"},
      {rt::Value(""), "main1"},
  };
  for (const auto& [stored, expected] : cases) {
    // The first load is there to reach the store. The second builds a start screen that reads the
    // edited entries.
    load();
    store().clear();
    store().set("saved", rt::Value("saved"));
    store().set("currentlabel", stored);
    unload();
    load();
    tap("continue_btn");
    wait(10);
    EXPECT_EQ(label(), expected) << encodeValue(stored);
  }
}

// No button is tapped after the second load, so these are the values a module begins with, before
// anything is restored.
TEST_F(GameFlow, EveryLoadStartsWithFreshData) {
  load();
  data().setFlag("puzzlesolved3");
  data().setCurrentlabel("zoom2");
  Data* first = &data();
  unload();
  load();
  EXPECT_NE(&data(), first);
  EXPECT_FALSE(data().flag("puzzlesolved3"));
  EXPECT_EQ(data().currentlabel(), "main1");
}

// The data and the store are emptied on entering the end frame, with no further tap, so a finished
// game offers no continue.
TEST_F(GameFlow, EndResetsDataAndEmptiesTheStore) {
  start();
  take("object2");
  game().gotoAndStop("end");
  EXPECT_FALSE(data().flag("obj_taken2"));
  EXPECT_TRUE(store().empty());
  unload();
  load();
  EXPECT_FALSE(shown("continue_btn"));
}

// Both ways of loading are tried in one test. The log keeps the lines of both, and each
// expectation looks for a different one.
TEST_F(GameFlow, StandaloneRootHasNoShellAndTheShellsLoaderIsHidden) {
  load();
  EXPECT_EQ(root->theParent(), nullptr);
  EXPECT_TRUE(rt::Log::contains("parrr-----------null"));
  load(true);
  EXPECT_EQ(root->theParent(), shell.get());
  EXPECT_FALSE(shell->LoaderAnim()->visible);
  EXPECT_TRUE(rt::Log::contains("parrr-----------[object Main]"));
}

}  // namespace
}  // namespace engine::test
