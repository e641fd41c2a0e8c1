// Multi-step props: the entry frame for every state of the flags, drops taken only on the stop
// frame in front of their stage, taps only where a tap stage is next, leaving mid-opening, and
// the later levels' forms (a tap first, a drop that goes straight on, cues on the openings).
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level2_rows.h"

namespace engine::test {
namespace {

// Shows props on the fixture's level, drives them with taps, drops and displayed frames, and reads
// back the frame, hooked tap, sounds and saved flags. The level's flags are the state that carries
// progress: a prop shown again picks its frame from them, so leaving and re-entering is tested by
// showing the same parameters twice. A drop goes through the fixture's own copy of the release
// rule, built from the prop's stage table. The entry tables call fresh() before each row, since
// flags and writes of one row would change the next.
class MultiStepPropTest : public KindsTest {
 protected:
  // The level's drop rule for `item`, as the engine applies it to a release over the prop: it
  // holds when the flag is unset and the prop shows the rule's frame; then "fit", the flag set
  // and saved, and the rule's action. False when no rule holds (the item stays in the inventory).
  bool drop(MultiStepProp& prop, int item) {
    // The first rule that holds is applied and ends the search. The label is only carried into the
    // rules; nothing here compares it.
    for (const DropRule& rule : multiStepDropRules(prop.params(), "zoom29")) {
      // A set flag retires its rule, so the box refuses item 12 a second time once "obj_hit3" is
      // set.
      if (rule.item != item || level->flag(rule.flag)) continue;
      // A rule frame of 0 would match any frame. The gate's rule for item 2 asks for frame 23, so
      // the drop fails on frame 1 and also on frame 2, while the key's opening plays.
      if (rule.frame > 0 && prop.currentFrame() != rule.frame) continue;
      level->playsound("fit");
      // The flag is set before the clip moves, so a prop left in the middle of the opening already
      // counts the stage as done.
      level->setFlag(rule.flag);
      // Jumping to a frame to play leaves the opening to the frame clock; the other branch rests
      // on the target at once, as the wheel does on frame 2.
      if (rule.action.kind == ClipAction::PlayFrom) prop.gotoAndPlay(rule.action.frame);
      else prop.gotoAndStop(rule.action.frame);
      return true;
    }
    return false;
  }
  // Seeds progress with set, which adds nothing to level->writes, so tests can still expect an
  // empty list of writes afterwards.
  void setFlags(const std::vector<std::string>& flags) {
    for (const auto& f : flags) level->set(f);
  }
  // Needs all three: a tap child, its button mode and a click listener under this handler name. A
  // prop with no tap child gives false, not a crash.
  static bool hooked(const MultiStepProp& prop, const std::string& handler) {
    const rt::Clip* mc = prop.tapChild();
    return mc && mc->buttonMode && mc->hasListener(rt::PointerType::Click, handler);
  }
};

struct EntryCase {
  const char* what;
  // A function rather than a value, so each call builds its own parameters.
  MultiStepParams (*params)();
  std::vector<std::string> flags;
  // Also decides other expectations: frame 1 keeps the input lock, and the prop's last frame must
  // have no tap child.
  int frame;
  std::string hooked;  // the tap handler that waits there (empty: none)
};

// Most rows set the flags in stage order; the row with "open7" alone must still land on 42, which
// shows that earlier flags are not needed to pick the frame.
const EntryCase kEntries[] = {
    {"gate closed", level2Gate, {}, 1, ""},
    {"gate with the key", level2Gate, {"obj_hit5"}, 23, ""},
    {"gate with key and wheel", level2Gate, {"obj_hit5", "obj_hit25"}, 29, "movefun6"},
    {"gate turned once", level2Gate, {"obj_hit5", "obj_hit25", "open6"}, 35, "movefun7"},
    {"gate turned twice", level2Gate, {"obj_hit5", "obj_hit25", "open6", "open7"}, 42, "movefun8"},
    {"gate open", level2Gate, {"obj_hit5", "obj_hit25", "open6", "open7", "open8"}, 48, ""},
    {"gate: the highest flag wins", level2Gate, {"open7"}, 42, "movefun8"},
    {"box closed", level2Box, {}, 1, ""},
    {"box with the liquid", level2Box, {"obj_hit3"}, 14, ""},
    {"box done", level2Box, {"obj_hit3", "obj_hit4"}, 30, ""},
    {"book closed", bookForm, {}, 1, "movefun1"},
    {"book open", bookForm, {"open1"}, 2, ""},
    {"book stamped", bookForm, {"open1", "obj_hit12"}, 20, "movefun10"},
    {"book done", bookForm, {"open1", "obj_hit12", "open10"}, 21, ""},
    {"wheel on", wheelForm, {"obj_hit17"}, 2, "movefun11"},
    {"wheel turned three times", wheelForm, {"obj_hit17", "open11", "open12", "open13"}, 22, "movefun14"},
    {"wheel turned", wheelForm, {"obj_hit17", "open11", "open12", "open13", "open14", "open15"}, 40, ""},
};

TEST_F(MultiStepPropTest, EntryShowsTheHighestStageReached) {
  for (const auto& c : kEntries) {
    SCOPED_TRACE(c.what);
    fresh();
    setFlags(c.flags);
    // Input is locked before the prop is shown, so an unlocked level afterwards can only come from
    // the entry frame.
    level->enablefalse();
    auto prop = show<MultiStepProp>(c.params());
    EXPECT_EQ(prop->name(), c.params().name);
    EXPECT_EQ(prop->currentFrame(), c.frame);
    EXPECT_FALSE(prop->isPlaying());
    EXPECT_EQ(level->locked, c.frame == 1) << "every stop frame lifts the input lock";
    const rt::Clip* mc = prop->tapChild();
    if (!c.hooked.empty()) {
      EXPECT_TRUE(hooked(*prop, c.hooked)) << c.hooked;
    } else if (mc) {
      // A tap child may exist while a drop is awaited, but it must not act as a button.
      EXPECT_FALSE(mc->buttonMode) << "no tap waits here";
    }
    EXPECT_TRUE(level->writes.empty()) << "entry writes nothing";
    if (c.frame == prop->totalFrames()) {
      EXPECT_EQ(mc, nullptr) << "the open state has nothing to tap";
    }
  }
}

TEST_F(MultiStepPropTest, TheGateOpensStageByStageAndLeadsToMain6) {
  auto gate = show<MultiStepProp>(level2Gate());
  // The gate stands on frame 1 and this rule asks for 23, so the order of the two drops is
  // enforced by the frame.
  EXPECT_FALSE(drop(*gate, 2)) << "the wheel before the key";
  tap(*gate->tapChild());
  EXPECT_TRUE(level->sounds.empty()) << "no tap stage is next";
  ASSERT_TRUE(drop(*gate, 13));
  EXPECT_TRUE(level->stored("obj_hit5"));
  EXPECT_EQ(gate->currentFrame(), 2);
  EXPECT_FALSE(drop(*gate, 2)) << "while the key's opening plays";
  // The drop starts on frame 2, and 21 more frames reach the stop on 23.
  playFrames(21);
  EXPECT_EQ(gate->currentFrame(), 23);
  EXPECT_FALSE(gate->isPlaying());
  ASSERT_TRUE(drop(*gate, 2));
  // This drop starts on frame 24, so five frames reach 29, where the first turn waits.
  playFrames(5);
  EXPECT_EQ(gate->currentFrame(), 29);
  ASSERT_TRUE(hooked(*gate, "movefun6"));

  const struct {
    const char* flag;
    int stop;
  } turns[] = {{"open6", 35}, {"open7", 42}, {"open8", 48}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.flag);
    // Taken before the tap, so each turn is shown to save exactly one flag.
    const auto writes = level->writes.size();
    tap(*gate->tapChild());
    EXPECT_EQ(level->sounds.back(), "draw");
    EXPECT_TRUE(level->stored(turn.flag));
    EXPECT_EQ(level->writes.size(), writes + 1);
    EXPECT_FALSE(level->locked) << "a tap takes no input lock";
    playFrames(1);
    tap(*gate->tapChild());  // during the opening: nothing
    EXPECT_EQ(level->writes.size(), writes + 1);
    // Far more frames than the opening needs: from 29 to 35 takes six. The surplus shows that the
    // clip rests on its stop and does not run into the next stage.
    playFrames(turn.stop);
    EXPECT_EQ(gate->currentFrame(), turn.stop);
    EXPECT_FALSE(gate->isPlaying());
  }
  EXPECT_EQ(gate->tapChild(), nullptr);
  ASSERT_NE(gate->child("main6"), nullptr);
  EXPECT_TRUE(gate->child("main6")->shownOnStage());
  // One sound per turn: neither the tap before the key nor those during the openings added one.
  EXPECT_EQ(soundCount("draw"), 3);
}

TEST_F(MultiStepPropTest, LeavingMidOpeningComesBackOnThatStagesStop) {
  setFlags({"obj_hit5", "obj_hit25"});
  auto gate = show<MultiStepProp>(level2Gate());
  tap(*gate->tapChild());
  playFrames(2);
  // The tap starts from frame 29, so two frames later the prop is between the stops 29 and 35.
  EXPECT_EQ(gate->currentFrame(), 31);
  leave(*gate);
  level->data = level->store;  // a continue restores the saved flags
  // The seeded flags are set again because the line above replaced the live flags with the saved
  // ones; "open6" was saved by the tap.
  setFlags({"obj_hit5", "obj_hit25"});
  gate = show<MultiStepProp>(level2Gate());
  // The opening is not resumed at 31: its flag is set, so the prop shows the stop that the opening
  // leads to.
  EXPECT_EQ(gate->currentFrame(), 35);
  EXPECT_TRUE(hooked(*gate, "movefun7"));

  // The box: the liquid's opening left half-way comes back ready for the cloth.
  auto box = show<MultiStepProp>(level2Box(), {400, 20});
  ASSERT_TRUE(drop(*box, 12));
  // Four frames after the drop on frame 2 the box is still short of its stop on 14.
  playFrames(4);
  leave(*box);
  box = show<MultiStepProp>(level2Box(), {400, 20});
  EXPECT_EQ(box->currentFrame(), 14);
  EXPECT_FALSE(drop(*box, 12)) << "its flag is set";
  ASSERT_TRUE(drop(*box, 11));
  EXPECT_EQ(box->currentFrame(), 15);
  // From 15, fifteen frames reach the last stop on 30.
  playFrames(15);
  EXPECT_EQ(box->currentFrame(), 30);
}

TEST_F(MultiStepPropTest, StopFramesUnlockAndTheOpenStateHidesTakenPickups) {
  setFlags({"obj_hit2"});
  auto winch = show<MultiStepProp>(winchForm());
  tap(*winch->tapChild());
  level->enablefalse();  // something else locks input meanwhile; the stop lifts it anyway
  // The winch goes from frame 2 to its stop on 6 in four frames, and the next four take it to 10.
  playFrames(4);
  EXPECT_EQ(winch->currentFrame(), 6);
  EXPECT_FALSE(level->locked);
  // Set before the final stage is reached, so the pickup must already be hidden when frame 10
  // shows it.
  level->set("obj_taken10");
  tap(*winch->tapChild());
  playFrames(4);
  EXPECT_EQ(winch->currentFrame(), 10);
  EXPECT_FALSE(winch->child("object10")->visible);
}

TEST_F(MultiStepPropTest, ATapStageFirstAndADropBetweenTaps) {
  auto book = show<MultiStepProp>(bookForm());
  // The stamp's rule asks for frame 2, and the closed book is on frame 1.
  EXPECT_FALSE(drop(*book, 14)) << "the stamp on the closed book";
  tap(*book->tapChild());
  EXPECT_TRUE(level->stored("open1"));
  playFrames(1);
  ASSERT_EQ(book->currentFrame(), 2);
  // The opening tap stays hooked, but it does not play the stamp's stage without the stamp.
  tap(*book->tapChild());
  playFrames(3);
  EXPECT_EQ(book->currentFrame(), 2);
  // A single entry proves that the repeated tap saved nothing, neither "open1" again nor a later
  // flag.
  EXPECT_EQ(level->writes, std::vector<std::string>{"open1"});
  ASSERT_TRUE(drop(*book, 14));
  // The drop starts on frame 3, so 17 frames reach 20 and the eighteenth shows that the book stays
  // there.
  playFrames(18);
  EXPECT_EQ(book->currentFrame(), 20);
  EXPECT_TRUE(hooked(*book, "movefun10"));
  tap(*book->tapChild());
  playFrames(1);
  EXPECT_EQ(book->currentFrame(), 21);
  EXPECT_EQ(level->writes, (std::vector<std::string>{"open1", "obj_hit12", "open10"}));
}

TEST_F(MultiStepPropTest, APropThatShowsAClueMarksItSeenOnItsFirstShowingOnly) {
  MultiStepParams p = bookForm();
  p.marksSeen = "Clue12_saw";
  auto book = show<MultiStepProp>(p);
  EXPECT_TRUE(level->stored("Clue12_saw"));
  EXPECT_EQ(book->currentFrame(), 1) << "marking it moves nothing";
  // A copy, so the comparison below sees any write the second showing adds.
  const auto writes = level->writes;
  auto again = show<MultiStepProp>(p);
  EXPECT_EQ(level->writes, writes) << "a later showing writes it no more";
}

struct LayerEntry {
  const char* what;
  std::vector<std::string> flags;
  int frame;
  std::string hooked;
};

// The flag numbers do not follow the stage order: "open22" comes first, then "open23", and
// "open21" is the last.
const LayerEntry kLayerEntries[] = {
    {"first showing: marked, then the first layer", {}, 2, "movefun22"},
    {"seen: the first layer at once", {"Clue12_saw"}, 2, "movefun22"},
    {"one layer lifted", {"Clue12_saw", "open22"}, 3, "movefun23"},
    {"two layers lifted", {"Clue12_saw", "open22", "open23"}, 4, "movefun21"},
    {"all lifted: nothing left to tap", {"Clue12_saw", "open22", "open23", "open21"}, 8, ""},
};

TEST_F(MultiStepPropTest, TheLayersComeBackAsFarAsTheyWereLifted) {
  for (const auto& c : kLayerEntries) {
    SCOPED_TRACE(c.what);
    fresh();
    setFlags(c.flags);
    auto layers = show<MultiStepProp>(layerForm());
    // Needed by the first row, which starts on frame 1 and plays into 2; the other rows already
    // rest on their stops and must not move.
    playFrames(1);
    EXPECT_EQ(layers->currentFrame(), c.frame);
    EXPECT_FALSE(layers->isPlaying());
    // Only the row with no flags is a first showing, so only it may save the mark.
    EXPECT_EQ(level->writes, c.flags.empty() ? std::vector<std::string>{"Clue12_saw"} : std::vector<std::string>{});
    if (!c.hooked.empty()) EXPECT_TRUE(hooked(*layers, c.hooked)) << c.hooked;
    else EXPECT_EQ(layers->tapChild(), nullptr);
  }
}

TEST_F(MultiStepPropTest, TheLastLayersTapHandsTheBladeOverOnce) {
  auto layers = show<MultiStepProp>(layerForm());
  EXPECT_EQ(layers->currentFrame(), 1);
  EXPECT_TRUE(layers->isPlaying()) << "frame 1 plays on into the first layer";
  playFrames(1);
  // Each tap moves one frame, 2 to 3 and then 3 to 4, and hands over no item yet.
  for (int stop : {3, 4}) {
    tap(*layers->tapChild());
    playFrames(1);
    EXPECT_EQ(layers->currentFrame(), stop);
    EXPECT_FALSE(layers->isPlaying());
    EXPECT_TRUE(level->taken.empty());
  }
  EXPECT_FALSE(level->locked) << "no layer takes the input lock";
  tap(*layers->tapChild());
  EXPECT_EQ(level->taken, std::vector<int>{29}) << "at once, with no second tap";
  // The whole order is checked: the layer's own flag is saved before the pickup's.
  EXPECT_EQ(level->writes, (std::vector<std::string>{"Clue12_saw", "open22", "open23", "open21", "obj_taken41"}));
  EXPECT_EQ(level->sounds, (std::vector<std::string>{"draw", "draw", "draw", "itemcollect"}));
  EXPECT_TRUE(level->locked) << "the pick-up's flight locks input";
  ASSERT_NE(layers->tapChild(), nullptr);
  // The tapped clip is still there until the frames move on, but hidden and without its listener,
  // so it cannot give the item twice.
  EXPECT_FALSE(layers->tapChild()->visible);
  EXPECT_FALSE(layers->tapChild()->hasListener(rt::PointerType::Click, "movefun21"));
  playFrames(4);
  EXPECT_EQ(layers->currentFrame(), 8);
  EXPECT_EQ(layers->tapChild(), nullptr);
  EXPECT_EQ(level->taken.size(), 1u);
}

TEST_F(MultiStepPropTest, AFullInventoryLeavesTheLastLayerOn) {
  setFlags({"Clue12_saw", "open22", "open23"});
  level->roomy = false;
  auto layers = show<MultiStepProp>(layerForm());
  ASSERT_EQ(layers->currentFrame(), 4);
  tap(*layers->tapChild());
  // Gives a wrongly started opening time to show itself before the frame is checked.
  playFrames(2);
  EXPECT_EQ(layers->currentFrame(), 4) << "the Blade would be lost with the layer";
  // Neither the layer's flag nor the pickup's may be saved, or the item could not be had on a
  // later try.
  EXPECT_TRUE(level->writes.empty());
  level->roomy = true;
  tap(*layers->tapChild());
  EXPECT_EQ(level->taken, std::vector<int>{29});
}

TEST_F(MultiStepPropTest, TheWheelGoesStraightOnAndItsLastTurnLeadsToAScene) {
  auto wheel = show<MultiStepProp>(wheelForm());
  ASSERT_TRUE(drop(*wheel, 12));
  EXPECT_EQ(wheel->currentFrame(), 2) << "no opening: the stop frame at once";
  EXPECT_FALSE(wheel->isPlaying());
  // Four of the five turns end on a stop; playing as many frames as the stop's number is more than
  // enough to reach each.
  for (int stop : {7, 14, 22, 30}) {
    tap(*wheel->tapChild());
    playFrames(stop);
    EXPECT_EQ(wheel->currentFrame(), stop);
  }
  tap(*wheel->tapChild());
  EXPECT_TRUE(level->stored("open15"));
  // From 30, eight frames reach 38, one short of the frame that changes the scene.
  playFrames(8);
  EXPECT_EQ(wheel->currentFrame(), 38);
  EXPECT_TRUE(level->labels.empty());
  playFrames(1);
  EXPECT_EQ(level->labels, std::vector<std::string>{"main4"});
}

TEST_F(MultiStepPropTest, TheWinchPlaysTheChainBesideIt) {
  auto chain = std::make_shared<rt::Clip>("Chain");
  chain->setName("chain");
  chain->setFrames(30);
  // Keeps the chain on frame 1, so any movement must come from the winch.
  chain->autoPlay = false;
  level->addChild(chain);
  setFlags({"obj_hit2"});
  auto winch = show<MultiStepProp>(winchForm());
  tap(*winch->tapChild());
  playFrames(1);
  EXPECT_EQ(winch->currentFrame(), 3);
  EXPECT_EQ(chain->currentFrame(), 2);
  EXPECT_TRUE(chain->isPlaying());
  // Moved by hand to a frame the winch would not choose, so a second cue on the way to 6 would be
  // noticed.
  chain->gotoAndStop(5);
  playFrames(3);
  EXPECT_EQ(winch->currentFrame(), 6);
  EXPECT_EQ(chain->currentFrame(), 5) << "a stop frame passed over by a jump runs no cue";

  // Entering with the flags set jumps over the cue frames: the chain is left alone.
  leave(*winch);
  // Put back on frame 1 so that a cue run on entry would show as a change.
  chain->gotoAndStop(1);
  winch = show<MultiStepProp>(winchForm());
  EXPECT_EQ(winch->currentFrame(), 6);
  EXPECT_EQ(chain->currentFrame(), 1);
}

// A rule's frame is the stop in front of its stage, and its action frame is where that stage
// begins, as with 23 and 24 for the gate's second drop. Tap stages yield no rule, so the book has
// just one.
TEST_F(MultiStepPropTest, TheDropRulesFollowTheStageTable) {
  struct Row {
    int item;
    std::string flag;
    int frame;
    ClipAction::Kind action;
    int actionFrame;
  };
  const struct {
    const char* what;
    MultiStepParams (*params)();
    std::vector<Row> rules;
  } cases[] = {
      {"gate", level2Gate, {{13, "obj_hit5", 1, ClipAction::PlayFrom, 2}, {2, "obj_hit25", 23, ClipAction::PlayFrom, 24}}},
      {"box", level2Box, {{12, "obj_hit3", 1, ClipAction::PlayFrom, 2}, {11, "obj_hit4", 14, ClipAction::PlayFrom, 15}}},
      {"book", bookForm, {{14, "obj_hit12", 2, ClipAction::PlayFrom, 3}}},
      {"wheel", wheelForm, {{12, "obj_hit17", 1, ClipAction::GoStop, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rules = multiStepDropRules(c.params(), "zoom29");
    // Must be an assertion that ends the test, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(rules.size(), c.rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
      EXPECT_EQ(rules[i].item, c.rules[i].item);
      EXPECT_EQ(rules[i].label, "zoom29");
      EXPECT_EQ(rules[i].flag, c.rules[i].flag);
      EXPECT_EQ(rules[i].target, c.params().name);
      EXPECT_EQ(rules[i].frame, c.rules[i].frame);
      EXPECT_EQ(rules[i].action.kind, c.rules[i].action);
      EXPECT_EQ(rules[i].action.frame, c.rules[i].actionFrame);
      EXPECT_EQ(rules[i].use.kind, ItemUse::OneUnit);
    }
  }
}

}  // namespace
}  // namespace engine::test
