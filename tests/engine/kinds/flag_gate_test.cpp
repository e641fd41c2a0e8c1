// Flag gates: every form's entry frame for every state of its flags, the opening played once with
// its played flag, an opening left half-way, the contents only on the open state, taken pick-ups
// and a done hotspot hidden, socket displays shown filled while the gate is closed, the stepped
// form, and a gate played by another clip.
#include <gtest/gtest.h>

#include "engine/kinds/flag_gate.h"
#include "engine/pickup.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

class FlagGateTest : public KindsTest {
 protected:
  std::shared_ptr<FlagGate> showGate(const FlagGateParams& p) { return show<FlagGate>(p); }
  void setFlags(const std::vector<std::string>& flags) {
    for (const auto& f : flags) level->set(f);
  }
};

// Level 3's passage on main2: the Key used in zoom8 opens it once, with the played flag open22.
FlagGateParams passage() {
  FlagGateParams p;
  p.trigger = {"obj_hit10"};
  p.form = FlagGateParams::PlayOnce;
  p.played = "open22";
  p.last = 8;
  p.contents = {{"main3", [] { return std::make_shared<rt::Clip>("SceneButton"); }, {10, 10, 60, 30}, 1, 1, {}}};
  return p;
}

// A box that opens once three puzzles are solved, at once.
FlagGateParams threeLocks() {
  FlagGateParams p;
  p.trigger = {"puzzlesolved3", "puzzlesolved4", "puzzlesolved5"};
  p.form = FlagGateParams::Jump;
  p.last = 12;
  p.contents = {pickup(19, {10, 10, 60, 40}, "Key"), pickup(20, {80, 10, 60, 40}, "Clue")};
  return p;
}

// A lid over a stand of four sockets that opens once all four are filled, played once.
FlagGateParams socketLid() {
  FlagGateParams p;
  p.trigger = {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  p.played = "obj_hit33";
  p.last = 10;
  p.socketFlags = {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"};
  p.socketFrames = 3;
  return p;
}

// A box lowered in steps by a winch elsewhere.
FlagGateParams winchBox() {
  FlagGateParams p;
  p.form = FlagGateParams::Stepped;
  for (int k = 0; k < 6; ++k) p.steps.push_back({"open" + std::to_string(6 + k), 5 * (k + 1)});
  return p;
}

// A cover that hides a view button once the drawer behind it is done.
FlagGateParams coverWithHotspot() {
  FlagGateParams p;
  p.trigger = {"puzzlesolved2"};
  p.played = "open17";
  p.last = 5;
  p.contents = {{"zoom27", [] { return std::make_shared<rt::Clip>("ViewButton"); }, {10, 10, 60, 30}, 1, 1, {}}};
  p.hotspot = "zoom27";
  p.hotspotFlag = "open7";
  return p;
}

struct EntryCase {
  const char* what;
  FlagGateParams (*params)();
  std::vector<std::string> flags;
  int frame;
  bool playing;
  bool writesPlayed;
};

const EntryCase kEntries[] = {
    {"passage closed", passage, {}, 1, false, false},
    {"passage: first entry opens it", passage, {"obj_hit10"}, 2, true, true},
    {"passage: later entries stand open", passage, {"obj_hit10", "open22"}, 8, false, false},
    {"passage: played flag alone stays closed", passage, {"open22"}, 1, false, false},
    {"three locks: two solved", threeLocks, {"puzzlesolved3", "puzzlesolved5"}, 1, false, false},
    {"three locks: all solved, open at once", threeLocks, {"puzzlesolved3", "puzzlesolved4", "puzzlesolved5"}, 12, false, false},
    {"socket lid: three filled", socketLid, {"obj_hit6", "obj_hit7", "obj_hit9"}, 1, false, false},
    {"socket lid: four filled", socketLid, {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, 2, true, true},
    {"winch box: untouched", winchBox, {}, 1, false, false},
    {"winch box: two turns", winchBox, {"open6", "open7"}, 10, false, false},
    {"winch box: the highest flag wins", winchBox, {"open9"}, 20, false, false},
    {"winch box: all the way", winchBox, {"open6", "open7", "open8", "open9", "open10", "open11"}, 30, false, false},
};

TEST_F(FlagGateTest, EntryShowsWhatTheFlagsSay) {
  for (const auto& c : kEntries) {
    SCOPED_TRACE(c.what);
    fresh();
    setFlags(c.flags);
    const FlagGateParams params = c.params();
    auto gate = showGate(params);
    EXPECT_EQ(gate->currentFrame(), c.frame);
    EXPECT_EQ(gate->isPlaying(), c.playing);
    if (!params.played.empty()) {
      EXPECT_EQ(level->stored(params.played), c.writesPlayed);
    }
    EXPECT_TRUE(level->sounds.empty()) << "a gate makes no sound of its own";
    EXPECT_FALSE(level->locked) << "a gate never locks input";
  }
}

TEST_F(FlagGateTest, ThePlayOnceOpeningRunsToItsOpenStateWithTheContentsAndUnlocksInput) {
  level->set("obj_hit10");
  level->enablefalse();  // the drop that set the trigger may have left input locked
  auto gate = showGate(passage());
  EXPECT_EQ(gate->child("main3"), nullptr) << "the scene button is usable only once open";
  playFrames(10);
  EXPECT_EQ(gate->currentFrame(), 8);
  EXPECT_FALSE(gate->isPlaying());
  EXPECT_TRUE(gate->open());
  ASSERT_NE(gate->child("main3"), nullptr);
  EXPECT_FALSE(level->locked);

  // Coming back: the open state at once, nothing written again.
  leave(*gate);
  level->writes.clear();
  auto again = showGate(passage());
  EXPECT_EQ(again->currentFrame(), 8);
  EXPECT_TRUE(level->writes.empty());
}

TEST_F(FlagGateTest, AnOpeningLeftHalfWayIsNotShownAgain) {
  level->set("obj_hit10");
  auto gate = showGate(passage());
  playFrames(3);
  EXPECT_LT(gate->currentFrame(), 8);
  leave(*gate);
  EXPECT_TRUE(level->stored("open22")) << "the played flag is written before the opening runs";
  auto again = showGate(passage());
  EXPECT_EQ(again->currentFrame(), 8);
  EXPECT_FALSE(again->isPlaying());
}

TEST_F(FlagGateTest, TheOpenStateHidesTakenPickupsAndADoneHotspot) {
  setFlags({"puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "obj_taken20"});
  auto box = showGate(threeLocks());
  ASSERT_TRUE(box->open());
  EXPECT_TRUE(box->child("object19")->visible);
  EXPECT_FALSE(box->child("object20")->visible);

  fresh();
  setFlags({"puzzlesolved2", "open17"});
  auto cover = showGate(coverWithHotspot());
  EXPECT_TRUE(cover->child("zoom27")->visible);
  fresh();
  setFlags({"puzzlesolved2", "open17", "open7"});
  cover = showGate(coverWithHotspot());
  EXPECT_FALSE(cover->child("zoom27")->visible);
}

TEST_F(FlagGateTest, SocketDisplaysShowEveryFilledSocketEvenWhileClosed) {
  setFlags({"obj_hit7", "obj_hit9"});
  auto lid = showGate(socketLid());
  EXPECT_EQ(lid->currentFrame(), 1);
  EXPECT_EQ(lid->child("s1")->currentFrame(), 1);
  EXPECT_EQ(lid->child("s2")->currentFrame(), 3);
  EXPECT_EQ(lid->child("s3")->currentFrame(), 1);
  EXPECT_EQ(lid->child("s4")->currentFrame(), 3);
}

TEST_F(FlagGateTest, TheSteppedFormMovesOnWhenAnotherClipPlaysIt) {
  auto box = showGate(winchBox());
  EXPECT_EQ(box->currentFrame(), 1);
  // The winch turns once: it sets the first flag and plays the box on to the next stop.
  level->set("open6");
  box->play();
  playFrames(6);
  EXPECT_EQ(box->currentFrame(), 5);
  EXPECT_FALSE(box->isPlaying());
  level->set("open7");
  box->play();
  playFrames(6);
  EXPECT_EQ(box->currentFrame(), 10);
  // A jump to a stop goes on through every later stop whose flag is set.
  level->set("open8");
  level->set("open9");
  box->gotoAndStop(10);
  EXPECT_EQ(box->currentFrame(), 20);
}

// Level 12's box: open at the top on frame 30 with the way in, then emptied on frame 31 once its
// content is taken; and the chain beside it, whose first pull starts the box.
FlagGateParams emptiedBox() {
  FlagGateParams p = winchBox();
  p.steps.push_back({"obj_taken10", 31});
  p.openFrame = 30;
  p.contents = {{"zoom7", [] { return std::make_shared<rt::Clip>("ViewButton"); }, {10, 10, 60, 30}, 1, 1, {}}};
  return p;
}

TEST_F(FlagGateTest, AnEmptiedBoxRestsAfterItsOpenState) {
  const struct {
    const char* what;
    std::vector<std::string> flags;
    int frame;
    bool wayIn;
  } cases[] = {
      {"turned fully", {"open6", "open7", "open8", "open9", "open10", "open11"}, 30, true},
      {"turned fully, content taken", {"open6", "open7", "open8", "open9", "open10", "open11", "obj_taken10"}, 31, false},
      {"half way", {"open6", "open7", "open8"}, 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    setFlags(c.flags);
    auto box = showGate(emptiedBox());
    EXPECT_EQ(box->totalFrames(), 31);
    EXPECT_EQ(box->currentFrame(), c.frame);
    EXPECT_EQ(box->open(), c.frame >= 30);
    const rt::Clip* way = box->child("zoom7");
    EXPECT_EQ(way != nullptr && way->visible, c.wayIn);
  }
}

TEST_F(FlagGateTest, ACueOnTheWayPlaysASibling) {
  auto box = showGate(winchBox());
  box->setName("box");
  FlagGateParams chainParams = winchBox();
  chainParams.cues = {FrameCue::playSibling(3, "box", 2), FrameCue::playSibling(5, "box", 2)};
  auto chain = showGate(chainParams);
  EXPECT_TRUE(rt::Log::contains("not between two stops")) << "a cue on a stop frame is refused";
  level->set("open6");
  chain->play();
  playFrames(1);
  EXPECT_EQ(chain->currentFrame(), 2);
  EXPECT_EQ(box->currentFrame(), 1);
  playFrames(1);
  EXPECT_EQ(chain->currentFrame(), 3);
  EXPECT_EQ(box->currentFrame(), 2) << "the chain's third frame starts the box";
  EXPECT_TRUE(box->isPlaying());
  playFrames(4);
  EXPECT_EQ(box->currentFrame(), 5);
}

TEST_F(FlagGateTest, AGatePlayedByAnotherClipOpensAndLaterRestoresByItsTrigger) {
  FlagGateParams door = threeLocks();
  door.trigger = {"puzzlesolved9"};
  door.contents.clear();
  auto gate = showGate(door);
  EXPECT_EQ(gate->currentFrame(), 1);
  level->set("puzzlesolved9");
  gate->gotoAndPlay(2);  // the clip that set the flag plays the opening
  playFrames(12);
  EXPECT_TRUE(gate->open());
  leave(*gate);
  EXPECT_TRUE(showGate(door)->open());
}

TEST_F(FlagGateTest, ThePlacementIsNamedAfterThePlayedFlagUnlessTheLevelNamesIt) {
  EXPECT_EQ(flagGate({0, 0, 100, 100}, passage()).name, "open22");
  EXPECT_EQ(flagGate({0, 0, 100, 100}, threeLocks(), "door").name, "door");
}

}  // namespace
}  // namespace engine::test
