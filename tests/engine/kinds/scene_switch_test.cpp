// Scene switches in their three forms, with the instances of levels 4, 9 and 14 as rows: a tap
// sets and saves the switch's flag and sends the game clip to the scene of the effect; a switch
// already thrown shows its last frame; the armed form ignores taps before its prerequisite.
#include <gtest/gtest.h>

#include "engine/kinds/scene_switch.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {
namespace {

SceneSwitchParams level4Switch() { return {"open7", "main1", "", 2, 0}; }           // zoom27
SceneSwitchParams level9Switch() { return {"open1", "main2", "obj_hit5", 2, 0}; }   // zoom11
SceneSwitchParams level14Switch() { return {"open6", "main1", "", 4, 3}; }          // zoom1, the light

struct Row {
  const char* name;
  SceneSwitchParams params;
  bool prerequisiteMet;
  bool thrownBefore;
  bool armed;
  int entryFrame;
};

std::vector<Row> rows() {
  return {
      {"immediate, off", level4Switch(), true, false, true, 1},
      {"immediate, thrown", level4Switch(), true, true, true, 2},
      {"armed, prerequisite unmet", level9Switch(), false, false, false, 1},
      {"armed, unmet though thrown", level9Switch(), false, true, false, 1},
      {"armed, prerequisite met", level9Switch(), true, false, true, 1},
      {"armed, met and thrown", level9Switch(), true, true, true, 2},
      {"animated, off", level14Switch(), true, false, true, 1},
      {"animated, thrown", level14Switch(), true, true, true, 4},
  };
}

class SceneSwitchTest : public KindsTest {};

TEST_F(SceneSwitchTest, EntryShowsTheSwitchByItsFlagAndArmsItOnlyWithItsPrerequisite) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    fresh();
    if (!row.params.prerequisite.empty() && row.prerequisiteMet) level->data[row.params.prerequisite] = rt::Value(true);
    if (row.thrownBefore) level->data[row.params.flag] = rt::Value(true);
    auto sw = show<SceneSwitch>(row.params);
    EXPECT_EQ(sw->name(), row.params.flag);
    EXPECT_EQ(sw->currentFrame(), row.entryFrame);
    EXPECT_EQ(sw->armed(), row.armed);
    EXPECT_EQ(sw->handlerName(), "movefun" + row.params.flag.substr(4));
    level->writes.clear();
    tap(*sw->control());
    if (!row.armed) {
      EXPECT_TRUE(level->writes.empty()) << "an unarmed switch saves nothing";
      EXPECT_TRUE(level->labels.empty());
      EXPECT_EQ(sw->currentFrame(), 1);
      continue;
    }
    EXPECT_EQ(soundCount("draw"), 1);
    EXPECT_TRUE(level->flag(row.params.flag));
    EXPECT_EQ(level->store[row.params.flag], rt::Value(true)) << "saved in the level store";
    if (row.params.jumpFrame == 0 || row.thrownBefore) {
      // The scene change comes in the tap's own handler, after the flag is set.
      ASSERT_EQ(level->labels.size(), 1u);
      EXPECT_EQ(level->labels[0], row.params.target);
    } else {
      EXPECT_TRUE(level->labels.empty()) << "the animation runs first";
      playFrames(1);
      EXPECT_TRUE(level->labels.empty());
      playFrames(1);
      ASSERT_EQ(level->labels.size(), 1u) << "on frame " << row.params.jumpFrame;
      EXPECT_EQ(level->labels[0], row.params.target);
      playFrames(2);
      EXPECT_EQ(sw->currentFrame(), 4);
      EXPECT_FALSE(sw->isPlaying());
      EXPECT_GE(level->unlocks, 1) << "the last frame lifts the input lock";
      EXPECT_EQ(level->labels.size(), 1u) << "one scene change";
    }
  }
}

TEST_F(SceneSwitchTest, TheArmedFormListensOnceItsPrerequisiteIsMetOnTheNextVisit) {
  auto sw = show<SceneSwitch>(level9Switch());
  tap(*sw->control());
  EXPECT_FALSE(level->flag("open1"));
  level->data["obj_hit5"] = rt::Value(true);  // the Battery is in
  leave(*sw);
  sw = show<SceneSwitch>(level9Switch());
  tap(*sw->control());
  EXPECT_TRUE(level->flag("open1"));
  ASSERT_EQ(level->labels.size(), 1u);
  EXPECT_EQ(level->labels[0], "main2");
}

}  // namespace
}  // namespace engine::test
