// The conformance suite: every registered level passes the same checks, from its tables (flags,
// items, routed buttons, view records, hint pages, drop targets) to its walkthrough (reaching
// "end" with every opened scene reachable after every step, leave-and-continue after every step,
// left at its complete panel and continued it ends again, "play" over a save, routed clips that
// can be tapped), what its socket boards and staged props say at each stage, and its paid help in
// a fake shell (skips and hints paid once).
//
// Adding a level: write its road (tests/levels/levelNN/levelNN_route.h: the module with the ways
// between its scenes, the steps from "play" to the level-complete panel, the flags set at the end
// and the scenes opened at a step), then add its one row to kLevels below.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/boot_registry.h"
#include "conformance.h"
#include "engine/art.h"
#include "engine/caption_button.h"
#include "engine/data.h"
#include "engine/hints.h"
#include "engine/kinds/multi_step_prop.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/level_root.h"
#include "engine/score.h"
#include "engine/socket_target.h"
#include "level01/level01_route.h"
#include "level02/level02_route.h"
#include "level03/level03_route.h"
#include "level04/level04_module.h"
#include "level04/level04_route.h"
#include "level05/level05_route.h"
#include "level06/level06_route.h"
#include "level07/level07_route.h"
#include "level08/level08_route.h"
#include "level09/level09_route.h"
#include "level10/level10_route.h"
#include "level11/level11_route.h"
#include "level12/level12_route.h"
#include "level13/level13_route.h"
#include "level14/level14_route.h"
#include "level15/level15_route.h"
#include "level_play.h"
#include "runtime/headless/layout_check.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/text_field.h"

namespace levels::test {
namespace {

struct LevelRow {
  int number;
  LevelModule (*module)();                          // store, root and the ways between scenes
  const Road& (*road)();                            // the walkthrough, "play" to the panel
  const char* endScene;                             // where the level-complete panel shows
  std::vector<std::string> (*endFlags)();           // set and stored by then
  std::set<std::string> (*opened)(LevelSession&);   // the scenes the player has opened by now
  // What the player taps after a continue at the end scene to see the panel again (nothing: it
  // shows by itself).
  std::vector<std::string> reEnd = {};
};

const LevelRow kLevels[] = {
    {1, level1Module, level1Route, "main4", level1Flags, level1Opened},
    {2, level2Module, level2Route, "main6", level2Flags, level2Opened},
    {3, level3Module, level3Route, "zoom23", level3Flags, level3Opened},
    {4, level4Module, level4Route, "main4", level4Flags, level4Opened},
    {5, level5Module, level5Route, "zoom27", level5Flags, level5Opened},
    {6, level6Module, level6Route, "main5", level6Flags, level6Opened},
    {7, level7Module, level7Route, "main3", level7Flags, level7Opened},
    {8, level8Module, level8Route, "main4", level8Flags, level8Opened},
    {9, level9Module, level9Route, "main4", level9Flags, level9Opened},
    {10, level10Module, level10Route, "main3", level10Flags, level10Opened},
    {11, level11Module, level11Route, "zoom26", level11Flags, level11Opened, {"puzzlesolved11.mc"}},
    {12, level12Module, level12Route, "zoom22", level12Flags, level12Opened},
    {13, level13Module, level13Route, "main8", level13Flags, level13Opened},
    {14, level14Module, level14Route, "zoom27", level14Flags, level14Opened},
    {15, level15Module, level15Route, "main8", level15Flags, level15Opened},
};

std::string rowName(const LevelRow& row) { return "level" + std::to_string(row.number); }

const engine::LevelSpec& specOf(const LevelRow& row) {
  const auto* declared = app::BootRegistry::global().declared(row.number);
  if (!declared) throw std::logic_error(rowName(row) + " is not registered");
  return *declared->spec();
}

void expectNone(const std::vector<std::string>& faults) {
  for (const auto& f : faults) ADD_FAILURE() << f;
}

class Conformance : public ::testing::TestWithParam<LevelRow> {
 protected:
  void SetUp() override { s = std::make_unique<LevelSession>(GetParam().module()); }
  void TearDown() override { s.reset(); }
  const Road& road() const { return GetParam().road(); }

  void expectEnd() { levels::test::expectEnd(*s, GetParam().endScene, GetParam().endFlags()); }

  std::unique_ptr<LevelSession> s;
};

TEST(ConformanceRows, EveryRegisteredLevelHasItsRow) {
  const auto& registry = app::BootRegistry::global();
  for (int number : registry.levels()) {
    if (!registry.declared(number)) continue;
    const bool listed = std::any_of(std::begin(kLevels), std::end(kLevels), [&](const LevelRow& r) { return r.number == number; });
    EXPECT_TRUE(listed) << "level " << number << " is registered but has no row in the conformance suite";
  }
}

// ---- the tables

TEST_P(Conformance, TheTablesAgreeWithTheDataAndThePlaces) { expectNone(tableFaults(specOf(GetParam()))); }

// Items that share a name ("Object", "Clue") still look different in the inventory: each item's
// picture, drawn at a slot's size on the stage, differs from every other item's of the level.
TEST_P(Conformance, NoTwoItemsDrawAlike) {
  const engine::LevelSpec& spec = specOf(GetParam());
  std::vector<std::vector<rt::Colour>> pictures;
  for (int item = 1; item <= spec.itemCount(); ++item) {
    rt::OffscreenCanvas canvas;  // the stage's own size, so the picture is drawn pixel for pixel
    canvas.clear(rt::Colour::hex(0x4A4A4A));
    const auto look = spec.itemLooks.find(item);
    engine::art::item(canvas, {0, 0, 72, 72}, spec.str_name[static_cast<std::size_t>(item)], 0,
                      look == spec.itemLooks.end() ? engine::ItemLook{} : look->second);
    pictures.push_back(canvas.pixels(0, 0, 72, 72));
  }
  auto same = [](const std::vector<rt::Colour>& a, const std::vector<rt::Colour>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    return true;
  };
  for (std::size_t i = 0; i < pictures.size(); ++i)
    for (std::size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_FALSE(same(pictures[i], pictures[j]))
          << "items " << i + 1 << " and " << j + 1 << " (\"" << spec.str_name[i + 1] << "\") draw alike";
}

// ---- the walkthrough

TEST_P(Conformance, TheWalkthroughReachesTheEndAlone) {
  playAlone(*s);
  playRoad(*s, road(), 0, road().size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd();
  s->load();
  EXPECT_FALSE(s->shown("continue_btn")) << "the next load finds nothing to continue";
}

// Left while its level-complete panel shows, by closing the game or through the shell's level list
// (its menu, the back key), a level continued ends again: the panel, then "end".
TEST_P(Conformance, LeftAtItsCompletePanelItEndsAgain) {
  const LevelRow& row = GetParam();
  auto continueToThePanel = [&] {
    ASSERT_TRUE(s->shown("continue_btn")) << "the unanswered panel left something to continue";
    s->continueGame();
    ASSERT_EQ(s->label(), row.endScene);
    for (const auto& path : row.reEnd) {
      s->tap(path);
      ASSERT_FALSE(HasFatalFailure());
    }
    s->wait(5000);
    ASSERT_TRUE(s->shown("great")) << "the panel shows again";
    EXPECT_EQ(s->find("great")->currentFrame(), 2);
  };
  s->newGame();
  playRoad(*s, road(), 0, road().size());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(s->shown("great"));
  {
    SCOPED_TRACE("the game closed and started again");
    s->restart();
    s->load();
    ASSERT_NO_FATAL_FAILURE(continueToThePanel());
  }
  s->restart();
  ASSERT_NO_FATAL_FAILURE(s->bootShell(row.number));
  ASSERT_NO_FATAL_FAILURE(s->startFromLevelSelect());
  ASSERT_NO_FATAL_FAILURE(continueToThePanel());
  {
    SCOPED_TRACE("left through the menu's level list");
    s->tap("Menu_bt");
    s->tap("optionPanel.levelSelect");
    s->wait(100);
    ASSERT_EQ(s->screen(), "level");
    ASSERT_NO_FATAL_FAILURE(s->startFromLevelSelect());
    ASSERT_NO_FATAL_FAILURE(continueToThePanel());
  }
  {
    SCOPED_TRACE("left by the back key");
    s->backKey();
    s->tap("yes_btn");
    s->wait(100);
    ASSERT_EQ(s->screen(), "level");
    ASSERT_NO_FATAL_FAILURE(s->startFromLevelSelect());
    ASSERT_NO_FATAL_FAILURE(continueToThePanel());
  }
  expectEnd();
  s->wait(100);
  EXPECT_EQ(s->screen(), "level") << "the shell saw the end";
  ASSERT_NO_FATAL_FAILURE(s->startFromLevelSelect());
  EXPECT_FALSE(s->shown("continue_btn")) << "nothing to continue after the end";
}

TEST_P(Conformance, EveryOpenedSceneReachesEveryOtherAfterEveryStep) {
  s->newGame();
  std::set<std::string> before;
  for (std::size_t k = 0; k + 1 < road().size(); ++k) {
    playRoad(*s, road(), k, k + 1);
    ASSERT_FALSE(HasFatalFailure());
    const std::set<std::string> opened = GetParam().opened(*s);
    const std::string when = "after step " + std::to_string(k + 1) + " (" + road()[k].name + ")";
    expectNone(reachFaults(*s, opened, when));
    EXPECT_TRUE(std::includes(opened.begin(), opened.end(), before.begin(), before.end())) << "a scene closed " << when;
    before = opened;
  }
  EXPECT_EQ(before, scenes(s->game().spec())) << "every scene is open before the last step";
}

TEST_P(Conformance, EveryRoutedClipOnEveryPlaceCanBeTapped) {
  s->newGame();
  playRoad(*s, road(), 0, road().size() - 1);  // every gate open, the way out still closed
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& [label, clips] : s->game().spec().places) {
    s->game().gotoAndStop(label);
    s->wait(100);
    ASSERT_EQ(s->label(), label);
    for (const std::string& path : s->untappableRoutedClips()) ADD_FAILURE() << path << " on " << label << " cannot be tapped";
  }
}

// ---- text that fits

// Every text of every screen, place, hint page and panel fits its box, breaks between words,
// overlaps no other and stands out from what is behind it: at the start, with every gate open
// and every item put in place (done states drawn), and with every box, lock and drop done but
// nothing taken (what they hold drawn in them).
TEST_P(Conformance, EveryTextFitsStandsAloneAndStandsOut) {
  s->newGame();
  for (const std::string& fault : s->layoutFaults(rowName(GetParam()) + " at the start")) ADD_FAILURE() << fault;
  s->newGame();
  playRoad(*s, road(), 0, road().size() - 1);
  ASSERT_FALSE(HasFatalFailure());
  for (const std::string& fault : s->layoutFaults(rowName(GetParam()) + " played")) ADD_FAILURE() << fault;
  // Every box, lock and drop done and nothing taken: what lies in them shows, and must lie on them.
  s->unload();
  s->store().clear();
  for (const char* kind : {"obj_hit", "open", "puzzlesolved"})
    for (int n = 1; n <= 60; ++n) s->seed(kind + std::to_string(n), rt::Value(true));
  s->seed("saved", rt::Value("saved"));
  s->load();
  for (const std::string& fault : s->layoutFaults(rowName(GetParam()) + " opened", true)) ADD_FAILURE() << fault;
}

// What a thing that fills or opens in stages says of itself now (a socket board, a staged prop);
// nullopt for any other clip.
std::optional<std::string> stageSaid(const rt::Clip* clip) {
  if (const auto* board = dynamic_cast<const engine::SocketTarget*>(clip)) return board->caption();
  if (const auto* prop = dynamic_cast<const engine::MultiStepProp*>(clip)) return prop->title();
  return std::nullopt;
}

// Every socket board and staged prop, put on each stage between empty and done by the flags of
// its stages so far, says something other than it said empty, and its place is laid out cleanly.
TEST_P(Conformance, EveryStagedThingSaysEachStageItStandsAt) {
  const engine::LevelSpec& spec = specOf(GetParam());
  for (const PlacedClip& placed : placedClips(spec)) {
    std::vector<std::string> stageFlags;
    if (const auto* board = dynamic_cast<const engine::SocketTarget*>(placed.clip.get()))
      for (int k = 1; k <= board->params().sockets; ++k) stageFlags.push_back(board->socketFlag(k));
    else if (const auto* prop = dynamic_cast<const engine::MultiStepProp*>(placed.clip.get()))
      for (const engine::PropStage& stage : prop->params().stages) stageFlags.push_back(stage.flag);
    std::string empty;
    for (std::size_t stage = 0; stage < stageFlags.size(); ++stage) {
      LevelSession at(GetParam().module());
      at.seed("saved", rt::Value("saved"));
      at.load();
      at.continueGame();
      for (std::size_t k = 0; k < stage; ++k) at.data().setFlag(stageFlags[k]);
      // The place is entered afresh, so what stands there sets itself up from the flags.
      if (at.label() == placed.place) at.game().gotoAndStop(spec.places.begin()->first == placed.place
                                                                 ? std::next(spec.places.begin())->first
                                                                 : spec.places.begin()->first);
      at.game().gotoAndStop(placed.place);
      at.wait(3000);
      const std::string where = rowName(GetParam()) + " " + placed.place + " " + placed.path + " with " +
                                std::to_string(stage) + " of " + std::to_string(stageFlags.size()) + " stages";
      const std::optional<std::string> said = stageSaid(at.find(placed.path));
      ASSERT_TRUE(said) << where << ": not shown";
      if (stage == 0) empty = *said;
      else EXPECT_NE(*said, empty) << where << " still says \"" << empty << "\"";
      for (const std::string& fault : rt::checkLayout(at.runtime().stage(), where)) ADD_FAILURE() << fault;
    }
  }
}

struct Cut {
  LevelRow row;
  std::size_t step;
};

class LeaveAndContinue : public ::testing::TestWithParam<Cut> {};

TEST_P(LeaveAndContinue, TakesTheRoadUpWhereItWasLeft) {
  const auto& [row, cut] = GetParam();
  const Road& road = row.road();
  LevelSession s(row.module());
  s.newGame();
  playRoad(s, road, 0, cut);
  ASSERT_FALSE(HasFatalFailure());
  s.wait(3000);  // the clock runs on
  const Snapshot before = Snapshot::of(s);
  s.reload();
  ASSERT_TRUE(s.shown("continue_btn"));
  s.continueGame();
  expectRestored(s, before);
  playRoad(s, road, cut, road.size());
  ASSERT_FALSE(HasFatalFailure());
  expectEnd(s, row.endScene, row.endFlags());
}

std::vector<Cut> everyCut() {
  std::vector<Cut> cuts;
  for (const auto& row : kLevels)
    for (std::size_t k = 1; k < row.road().size(); ++k) cuts.push_back({row, k});
  return cuts;
}

INSTANTIATE_TEST_SUITE_P(AfterEveryStep, LeaveAndContinue, ::testing::ValuesIn(everyCut()), [](const auto& info) {
  return rowName(info.param.row) + "_step" + std::to_string(info.param.step);
});

TEST_P(Conformance, PlayOverASaveStartsClean) {
  ASSERT_NO_FATAL_FAILURE(playOverASave(*s, road(), road().size() / 2, 5000));
  for (int item = 1; item <= s->game().spec().itemCount(); ++item) EXPECT_EQ(s->units(item), 0) << "item " << item;
  for (const auto& f : flagsOf(s->data())) {
    EXPECT_FALSE(s->flag(f)) << f;
    EXPECT_FALSE(s->store().getBool(f)) << f << " in the level store";
  }
  EXPECT_EQ(s->game().timeCount, 0);
  EXPECT_FALSE(s->store().has("saved"));
}

// ---- paid help in a fake shell

// Continues at `place` with `flags` set, in a fake shell holding `coins` or alone.
void continueAt(LevelSession& s, const std::string& place, const engine::Flags& flags, bool withShell, double coins) {
  s.unload();
  s.store().clear();
  for (const auto& f : flags) s.seed(f, rt::Value(true));
  s.seed("saved", rt::Value("saved"));
  s.seed("currentlabel", rt::Value(place));
  s.load(withShell);
  if (withShell) s.shell()->coins = coins;
  s.continueGame();
}

TEST_P(Conformance, EverySkipCopyIsPaidOnceAndOnlyInTheShell) {
  for (const auto& p : placedPuzzles(specOf(GetParam()))) {
    if (!p.params.skip.offered || p.name != p.params.solvedFlag) continue;
    SCOPED_TRACE(p.name + " on " + p.place);
    const std::string skip = p.name + ".skip";
    // A board behind a cover offers its skip on the page, once the cover is open.
    const auto openCover = [&] {
      if (!p.params.cover.present()) return;
      s->tap(p.name + ".mc");
      s->wait(300);
    };
    continueAt(*s, p.place, p.params.skip.condition, false, 0);
    openCover();
    EXPECT_FALSE(s->shown(skip)) << "alone";
    if (!p.params.skip.condition.empty()) {
      continueAt(*s, p.place, {}, true, 30);
      openCover();
      EXPECT_FALSE(s->shown(skip)) << "without " << p.params.skip.condition.front();
    }

    continueAt(*s, p.place, p.params.skip.condition, true, 24);
    openCover();
    ASSERT_TRUE(s->shown(skip));
    s->tap(skip);
    ASSERT_TRUE(s->shown("skippanel.opt.btnearn")) << "too few coins";
    EXPECT_FALSE(s->shown("skippanel.opt.btnok"));
    s->tap("skippanel.opt.btnearn");
    EXPECT_EQ(s->shell()->coins, 24);
    EXPECT_FALSE(s->flag(p.name));

    continueAt(*s, p.place, p.params.skip.condition, true, 30);
    openCover();
    s->tap(skip);
    s->tap("skippanel.opt.btnok");
    EXPECT_TRUE(s->flag(p.name));
    EXPECT_TRUE(s->store().getBool(p.name));
    EXPECT_TRUE(s->store().has("saved")) << "paid progress is kept";
    EXPECT_EQ(s->shell()->coins, 5);
    EXPECT_EQ(s->shell()->calls, (std::vector<std::string>{"Updatefun", "storeobject1"}));
    EXPECT_FALSE(s->shown("skippanel"));
    s->wait(1000);
    for (const auto& reward : p.params.rewards)
      EXPECT_TRUE(s->shown("object" + std::to_string(reward.object))) << "the solved view with its reward";
    EXPECT_FALSE(s->shown(skip)) << "solved: no second charge";
  }
}

TEST_P(Conformance, EveryHintIsBoughtOnceAndOnlyInTheShell) {
  const engine::LevelSpec& spec = specOf(GetParam());
  for (const auto& [view, record] : spec.views) {
    if (record.hint.kind == engine::HintRule::Never || view.rfind("zoom", 0) != 0) continue;
    SCOPED_TRACE(view);
    const engine::Flags start = record.hint.start.flags;
    continueAt(*s, view, start, false, 0);
    ASSERT_TRUE(s->shown("hint_btn"));
    s->tap("hint_btn.mc");
    EXPECT_FALSE(s->shown("hintpanel")) << "alone the hint button sells nothing";
    EXPECT_FALSE(s->shown("hintbox"));

    continueAt(*s, view, start, true, 40);
    ASSERT_TRUE(s->shown("hint_btn"));
    s->tap("hint_btn.mc");
    ASSERT_TRUE(s->shown("hintpanel"));
    s->tap("hintpanel.opt.btnok");
    const std::string bought = "zoomhint" + view.substr(4);
    EXPECT_EQ(s->shell()->coins, 40 - engine::Hints::kPrice);
    EXPECT_TRUE(s->flag(bought));
    EXPECT_TRUE(s->store().getBool(bought));
    ASSERT_TRUE(s->shown("hintbox"));
    EXPECT_EQ(s->find("hintbox")->currentLabel(), view);
    s->tap("hintbox.clo");
    s->tap("hint_btn.mc");
    EXPECT_TRUE(s->shown("hintbox")) << "bought: shown again for nothing";
    EXPECT_EQ(s->shell()->coins, 40 - engine::Hints::kPrice);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Conformance, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return rowName(info.param); });

// ---- a broken table is reported

class BrokenTables : public ::testing::Test {
 protected:
  std::shared_ptr<engine::LevelSpec> copy() const {
    return std::make_shared<engine::LevelSpec>(*app::BootRegistry::global().declared(1)->spec());
  }
  static bool reports(const std::vector<std::string>& faults, const std::string& what) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(what) != std::string::npos; });
  }
};

TEST_F(BrokenTables, AMistypedFlagInAHideRule) {
  auto spec = copy();
  spec->hideRules["main1"].front().when = engine::Condition("obj_takn10");
  EXPECT_TRUE(reports(unknownFlags(*spec), "hide rule on main1 names obj_takn10"));
}

TEST_F(BrokenTables, AViewButtonWithNoView) {
  auto spec = copy();
  spec->places["main1"].push_back(engine::captionButton("zoom44", {20, 300, 100, 40}, "Nowhere"));
  EXPECT_TRUE(reports(routesNowhere(*spec), "zoom44 on main1 leads to zoom44, no place"));
}

TEST_F(BrokenTables, AHintRuleWithNoPage) {
  auto spec = copy();
  spec->hints.erase("zoom3");
  EXPECT_TRUE(reports(hintsWithoutPages(*spec), "hint rule of zoom3 has no hint page"));
}

TEST_F(BrokenTables, ALockWhoseFirstButtonsAreItsAnswer) {
  auto spec = copy();
  engine::SequenceLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved7";
  p.buttons = 12;
  p.steps = 4;
  spec->places["zoom15"].push_back(
      {"puzzlesolved7", [p] { return std::make_shared<engine::SequenceLock>(p); }, {90, 88, 520, 340}, 1, 1, {}});
  EXPECT_TRUE(reports(answersInReadingOrder(*spec), "puzzlesolved7 on zoom15: its first buttons on the panel"));
  EXPECT_TRUE(answersInReadingOrder(*copy()).empty());
}

TEST_F(BrokenTables, ASceneCutOff) {
  // The hall and the exit hall lose their buttons to the workshop: with every door open, the
  // workshop can no longer be reached.
  auto spec = copy();
  for (const char* scene : {"main2", "main4"})
    std::erase_if(spec->places[scene], [](const rt::Placement& p) { return p.name == "main3"; });
  LevelModule broken = level1Module();
  broken.make = [spec] { return engine::makeLevelModule(spec); };
  LevelSession s(broken);
  continueAt(s, "main1", {"obj_hit1", "open6", "open20"}, false, 0);
  const auto faults = reachFaults(s, {"main1", "main2", "main3", "main4"}, "with every door open");
  EXPECT_TRUE(reports(faults, "main3 cannot be reached from main1"));
}

}  // namespace
}  // namespace levels::test
