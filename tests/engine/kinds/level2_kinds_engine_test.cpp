// Level 2's gate inside the real engine: the drop rules made from its stage table take the Key
// and then the Wheel (not the other way round) through the engine's drag and drop, its taps save
// through the game clip, its open state routes the scene button, and a continue brings the stage
// back; the level's store variant keeps the view-seen flag 26 across the continue.
#include <gtest/gtest.h>

#include "engine/caption_button.h"
#include "engine/kinds/multi_step_prop.h"
#include "engine/pickup.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/kinds/level2_rows.h"

namespace engine::test {
namespace {

class Level2KindsInTheEngine : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gate = level2Gate();
    gate.contents = {captionButton("main2", {90, 60, 120, 50}, "Passage")};
    levelSpec = fixtureSpec();
    levelSpec->data = DataVariant::standard().widen("Clue", 30);
    levelSpec->views["zoom4"].seenFlag = "Clue26_saw";
    levelSpec->places["zoom4"] = {pickup(13, {600, 300, 70, 70}, "Stone"), multiStepProp({150, 80, 300, 220}, gate)};
    for (auto& rule : multiStepDropRules(gate, "zoom4")) levelSpec->drops.push_back(rule);
  }
  MultiStepProp& zm5() { return *dynamic_cast<MultiStepProp*>(at("zm5")); }
  void visitAgain() {
    game().gotoAndStop("zoom1");
    game().gotoAndStop("zoom4");
  }

  MultiStepParams gate;
  std::shared_ptr<LevelSpec> levelSpec;
};

TEST_F(Level2KindsInTheEngine, TheGateTakesItsItemsInOrderAndItsTapsThroughTheGameClip) {
  load(false, levelSpec);
  tap("play_btn");
  wait(10);
  take("object2");
  game().gotoAndStop("zoom4");
  take("object13");
  EXPECT_TRUE(data().flag("Clue26_saw"));

  drag(2, "zm5");
  EXPECT_EQ(units(2), 1) << "the Wheel before the Key is refused";
  EXPECT_FALSE(data().flag("obj_hit25"));
  EXPECT_EQ(zm5().currentFrame(), 1);

  drag(13, "zm5");
  EXPECT_EQ(units(13), 0);
  EXPECT_EQ(store().get("obj_hit5"), rt::Value(true));
  drag(2, "zm5");
  EXPECT_EQ(units(2), 1) << "refused while the Key's opening plays";
  wait(1000);
  EXPECT_EQ(zm5().currentFrame(), 23);
  drag(2, "zm5");
  EXPECT_EQ(units(2), 0);
  wait(400);
  EXPECT_EQ(zm5().currentFrame(), 29);

  tap("zm5.mc");
  EXPECT_EQ(store().get("open6"), rt::Value(true));
  wait(400);
  EXPECT_EQ(zm5().currentFrame(), 35);
  tap("zm5.mc");
  wait(80);
  visitAgain();  // left while the fourth stage opens
  EXPECT_EQ(zm5().currentFrame(), 42);
  tap("zm5.mc");
  wait(400);
  EXPECT_EQ(zm5().currentFrame(), 48);
  EXPECT_FALSE(data().locked());

  unload();
  load(false, levelSpec);
  tap("continue_btn");
  wait(10);
  EXPECT_EQ(label(), "zoom4");
  EXPECT_TRUE(data().flag("Clue26_saw"));
  EXPECT_FALSE(data().flag("Clue27_saw"));
  EXPECT_EQ(zm5().currentFrame(), 48);
  tap("zm5.main2");
  EXPECT_EQ(label(), "main2");
}

TEST_F(Level2KindsInTheEngine, ATurnThatLeadsToASceneLeavesTheViewMidOpening) {
  MultiStepParams wheel = wheelForm();
  wheel.cues = {FrameCue::sceneJump(39, "main2")};
  levelSpec->places["iner2"] = {multiStepProp({150, 80, 300, 220}, wheel)};
  load(false, levelSpec);
  tap("play_btn");
  wait(10);
  for (const char* f : {"obj_hit17", "open11", "open12", "open13", "open14"}) data().setFlag(f);
  game().gotoAndStop("iner2");
  ASSERT_EQ(dynamic_cast<MultiStepProp*>(at("zm17"))->currentFrame(), 30);
  tap("zm17.mc");
  EXPECT_EQ(store().get("open15"), rt::Value(true));
  wait(500);
  EXPECT_EQ(label(), "main2");
  EXPECT_EQ(at("zm17"), nullptr);
  game().gotoAndStop("iner2");
  EXPECT_EQ(dynamic_cast<MultiStepProp*>(at("zm17"))->currentFrame(), 40) << "later visits show it turned";
}

}  // namespace
}  // namespace engine::test
