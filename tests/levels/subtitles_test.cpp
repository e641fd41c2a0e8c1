// What a place says beside its title follows the flags its things set: a count of empty places
// falls as they fill, and a box, door or sack that was shut says it is open once it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level01/level01_route.h"
#include "level02/level02_route.h"
#include "level03/level03_route.h"
#include "level05/level05_route.h"
#include "level10/level10_route.h"
#include "level11/level11_route.h"
#include "level12/level12_route.h"
#include "level13/level13_route.h"
#include "level15/level15_route.h"
#include "level_session.h"
#include "runtime/headless/layout_check.h"

namespace levels::test {
namespace {

struct Said {
  const char* name;
  std::function<LevelModule()> module;
  const char* place;
  std::vector<std::string> flags;  // set, in this order, before the place is shown
  const char* subtitle;
  const char* stale = nullptr;  // what it said before, which it no longer shows
};

const Said kSaid[] = {
    {"GunCaseCountsDown", level1Module, "zoom7", {"obj_hit16"}, "Three empty slots"},
    {"GunCaseFilled", level1Module, "zoom7", {"obj_hit16", "obj_hit17", "obj_hit18", "obj_hit19"},
     "Every slot is filled"},
    {"PedestalTakesItsThing", level1Module, "zoom8", {"obj_hit2"}, "In its place"},
    {"CoinBoxLastSlot", level1Module, "zoom21", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
     "One empty coin slot"},
    {"NailedBoxBeforeTheBlow", level3Module, "iner5", {}, "Nailed shut"},
    {"NailedBoxBrokenOpen", level3Module, "iner5", {"obj_hit14"}, "Broken open"},
    {"SackCut", level5Module, "zoom5", {"obj_hit5"}, "Cut open"},
    {"SocketPanelCountsDown", level5Module, "zoom12", {"obj_hit19", "obj_hit20"}, "One empty socket"},
    {"LockedBoxOpened", level10Module, "zoom11", {"obj_hit4"}, "Open"},
    {"LeftDoorLocked", level11Module, "zoom3", {}, "Locked: it takes a Key"},
    {"LeftDoorOpened", level11Module, "zoom3", {"obj_hit1"}, "Open"},
    {"DiamondSlotsFilled", level12Module, "zoom22", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
     "Every Diamond slot is filled"},
    {"SmallBoxWithAKeyhole", level13Module, "zoom22", {}, "It has a keyhole"},
    {"SmallBoxOpened", level13Module, "zoom22", {"obj_hit22"}, "Open"},
    {"PlankBrokenAway", level15Module, "zoom29", {"obj_hit27"}, "Broken away"},
    {"KeypadUnderItsLid", level15Module, "zoom35", {}, "Open the lid"},
    {"KeypadLidLifted", level15Module, "zoom35", {"open11"}, "Enter the code"},
    {"KeypadSolved", level15Module, "zoom35", {"open11", "puzzlesolved15"}, "Open"},
    // A drop target that holds nothing says what it is once done, not how it opens.
    {"PanelShutSaysHowItOpens", level10Module, "zoom2", {}, "Panel (a Tool opens it)"},
    {"PanelOpened", level10Module, "zoom2", {"obj_hit2"}, "Open panel", "Panel (a Tool opens it)"},
    {"CardReaderAccepted", level10Module, "zoom8", {"obj_hit3"}, "Card reader: accepted",
     "Card reader (an Access card)"},
    // A prop worked through its stages says the stage it stands at.
    {"IronGateLocked", level2Module, "zoom29", {}, "A keyhole, a wheel socket and a handle"},
    {"IronGateUnlocked", level2Module, "zoom29", {"obj_hit5"}, "Unlocked: a wheel socket and a handle",
     "A keyhole, a wheel socket and a handle"},
    {"IronGateWheelOn", level2Module, "zoom29", {"obj_hit5", "obj_hit25"}, "The wheel is on: turn the handle"},
    {"IronGateOpen", level2Module, "zoom29", {"obj_hit5", "obj_hit25", "open6", "open7", "open8"}, "Open"},
    {"RingBoardSocketFilled", level3Module, "zoom6", {"obj_hit5"}, "Slide the rings home",
     "An empty socket, and a board behind it"},
    {"RingBoardSolved", level3Module, "zoom6", {"obj_hit5", "puzzlesolved2"}, "Solved"},
    {"SocketPanelInsideOneIn", level5Module, "zoom12", {"obj_hit19"}, "Each socket takes an Object",
     "Three Objects belong here"},
    {"MachineWaitsForAButton", level11Module, "zoom24", {}, "A slot for a Button"},
    {"MachineHasRun", level11Module, "zoom24", {"obj_hit22"}, "It has run on the Button", "A slot for a Button"},
    {"MachineAtRestAfterItsRun", level11Module, "zoom24", {"obj_hit22"}, "Machine stopped",
     "Machine: a Button fits the slot"},
    {"RopeOnTheHook", level5Module, "main4", {"obj_hit7", "obj_hit3"}, "Rope on the hook", "Hook (for a rope)"},
};

class PlaceSubtitle : public ::testing::TestWithParam<Said> {};

TEST_P(PlaceSubtitle, SaysWhatThePlaceShowsNow) {
  const Said& said = GetParam();
  LevelSession s(said.module());
  s.seed("saved", rt::Value("saved"));
  s.load();
  s.continueGame();
  for (const std::string& flag : said.flags) s.data().setFlag(flag);
  s.game().gotoAndStop(said.place);
  s.wait(100);
  ASSERT_EQ(s.label(), said.place);
  const std::vector<std::string> seen = rt::textsShown(s.runtime().stage());
  std::string all;
  for (const std::string& t : seen) all += "\n  " + t;
  EXPECT_NE(std::find(seen.begin(), seen.end(), said.subtitle), seen.end())
      << said.place << " does not say \"" << said.subtitle << "\"; it shows:" << all;
  if (said.stale) {
    EXPECT_EQ(std::find(seen.begin(), seen.end(), said.stale), seen.end())
        << said.place << " still says \"" << said.stale << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaceSubtitle, ::testing::ValuesIn(kSaid),
                         [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::test
