// The exit says whether it is locked, opening or open, and a drop target what it is: once either
// opens, the hint of how it opens goes from its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "kinds_fixture.h"
#include "runtime/headless/layout_check.h"

namespace engine::test {
namespace {

// Puts an exit or a drop target on a given frame and looks for the exact caption among the texts
// the stage shows. Each table covers the first frame, one in the middle and the last, and runs as
// one test per row.
struct ExitState {
  const char* name;
  int frame;
  const char* said;
};

// The caption's first letter becomes small after the state word: "Door out" turns into "Locked
// door out". Only frame 1 keeps the part in brackets.
const ExitState kStates[] = {
    {"LockedKeepsItsHint", 1, "Locked door out (a Tool opens it)"},
    {"OpeningDropsTheHint", 5, "Opening: door out"},
    {"OpenDropsTheHint", 12, "Open door out"},
};

class ExitCaption : public KindsTest, public ::testing::WithParamInterface<ExitState> {};

TEST_P(ExitCaption, SaysItsStateWithoutAStaleHint) {
  // The 12 frames must agree with the table, whose open state is frame 12.
  auto exit = show<engine::ExitClip>(engine::ExitParams{.frames = 12, .locksInput = false, .caption = "Door out (a Tool opens it)"});
  exit->setBox({20, 20, 300, 300});
  exit->gotoAndStop(GetParam().frame);
  // Read after the jump, so the list holds the texts of the frame under test.
  const auto seen = rt::textsShown(stage());
  EXPECT_NE(std::find(seen.begin(), seen.end(), GetParam().said), seen.end()) << "it does not say " << GetParam().said;
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Exits, ExitCaption, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<ExitState>& info) { return std::string(info.param.name); });

struct TargetState {
  const char* name;
  int frame;
  const char* said;
};

// In the middle the bare name remains; the separate done caption appears on frame 12.
const TargetState kTargetStates[] = {
    {"ShutKeepsItsHint", 1, "Toolbox (tied with a cord)"},
    {"OpeningDropsTheHint", 6, "Toolbox"},
    {"DoneSaysWhatItIsNow", 12, "Open toolbox"},
};

class TargetCaption : public KindsTest, public ::testing::WithParamInterface<TargetState> {};

TEST_P(TargetCaption, SaysWhatItIsWithoutAStaleHint) {
  engine::DropTargetParams p;
  p.flag = "obj_hit3";
  p.frames = 12;
  p.caption = "Toolbox (tied with a cord)";
  p.doneCaption = "Open toolbox";
  auto target = show<engine::DropTarget>(p);
  target->setBox({20, 20, 300, 280});
  // Moves the clip without setting the flag, so the frame alone must change the caption.
  target->gotoAndStop(GetParam().frame);
  const auto seen = rt::textsShown(stage());
  EXPECT_NE(std::find(seen.begin(), seen.end(), GetParam().said), seen.end()) << "it does not say " << GetParam().said;
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetCaption, ::testing::ValuesIn(kTargetStates),
                         [](const ::testing::TestParamInfo<TargetState>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
