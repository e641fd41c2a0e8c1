// What the kinds first met in level 2 draw: the press-count panel and its opening, gauges whose
// needle and reading follow their frame, the gate asking for its next item or turn, a locked
// face. Pictures go to build/screenshots/kinds.
#include <gtest/gtest.h>

#include "engine/kinds/kind_art.h"
#include "tests/engine/kinds/level2_rows.h"
#include "tests/engine/kinds/screenshot_fixture.h"

namespace engine::test {
namespace {

class Level2KindsScreenshotTest : public KindsScreenshotTest {};

TEST_F(Level2KindsScreenshotTest, PressCountPanelShowsItsButtonsThenItsOpening) {
  auto lock = show<PressCountLock>(level2PressCountLock());
  shoot("press_count_unsolved");
  EXPECT_GT(count(inner(bounds(*lock->button(3)), 10), kind_art::kKey), 300);
  EXPECT_GT(dark(inner(bounds(*lock->button(3)), 16)), 20);  // "3"
  EXPECT_EQ(count(bounds(*lock), kind_art::kSolved), 0);
  for (auto [button, times] : {std::pair{1, 4}, {2, 6}, {3, 3}, {4, 7}, {5, 5}})
    for (int i = 0; i < times; ++i) tap(*lock->button(button));
  advance(200);
  playFrames(6);
  shoot("press_count_solved");
  EXPECT_GT(count(bounds(*lock), kind_art::kSolved), 10000);
  EXPECT_GT(count(bounds(*lock->child("object24")), art::kItem), 1000);  // the reward, drawn as an item tag
}

TEST_F(Level2KindsScreenshotTest, GaugesShowTheirReadings) {
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved4";
  p.gauges = {{4, 8, {}, {}}, {6, 8, {}, {}}};
  auto lock = show<GaugeLock>(p);
  shoot("gauge_lock_start");
  const rt::Rect dial = inner(bounds(*lock->display(1)), 4);
  const int before = count(dial, 0xBF616A, 40);  // the needle
  EXPECT_GT(before, 20);
  for (int i = 0; i < 7; ++i) tap(*lock->button(1));
  shoot("gauge_lock_moved");
  // The needle has swung to the other side of the dial.
  const rt::Rect left{dial.x, dial.y, dial.w / 2, dial.h - 26};
  const rt::Rect right{dial.x + dial.w / 2, dial.y, dial.w / 2, dial.h - 26};
  EXPECT_GT(count(right, 0xBF616A, 40), count(left, 0xBF616A, 40));
  EXPECT_GT(count(inner(bounds(*lock->button(1)), 6), kind_art::kAccent), 300);
}

TEST_F(Level2KindsScreenshotTest, TheGateShowsWhatItNeedsAndOpens) {
  auto gate = show<MultiStepProp>(level2Gate());
  shoot("gate_closed");
  const rt::Rect ask{bounds(*gate).x, bounds(*gate).y + gate->h - 48, gate->w, 22};
  EXPECT_GT(count(ask, kind_art::kAccent, 40), 30);  // "Use: Key"
  EXPECT_EQ(count(bounds(*gate->tapChild()), kind_art::kAccent), 0) << "no tap waits";
  leave(*gate);
  level->set("obj_hit5");
  level->set("obj_hit25");
  gate = show<MultiStepProp>(level2Gate());
  shoot("gate_turn");
  EXPECT_GT(count(bounds(*gate->tapChild()), kind_art::kAccent), 2000) << "the handle is live";
  leave(*gate);
  for (const char* f : {"open6", "open7", "open8"}) level->set(f);
  gate = show<MultiStepProp>(level2Gate());
  shoot("gate_open");
  EXPECT_GT(count(bounds(*gate), kind_art::kSolved), 10000);
  EXPECT_TRUE(gate->child("main6")->shownOnStage());
}

TEST_F(Level2KindsScreenshotTest, ALockedFaceIsDrawnInFrontOfThePage) {
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved11";
  p.puzzle.page = 8;
  p.puzzle.solved.last = 12;
  p.puzzle.firstStage.kind = FirstStage::Gate;
  p.puzzle.firstStage.openFlag = "puzzlesolved3";
  p.targets = {5, 4};
  auto lock = show<PressCountLock>(p);
  shoot("locked_face");
  EXPECT_GT(count(bounds(*lock), kind_art::kWell), 5000);
  EXPECT_GT(count(bounds(*lock), kind_art::kKeyEdge), 1000);  // the padlock
}

}  // namespace
}  // namespace engine::test
