// The exit says whether it is locked, opening or open; once it opens, the hint of how it opens
// goes from its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/exit_clip.h"
#include "kinds_fixture.h"
#include "runtime/headless/layout_check.h"

namespace engine::test {
namespace {

struct ExitState {
  const char* name;
  int frame;
  const char* said;
};

const ExitState kStates[] = {
    {"LockedKeepsItsHint", 1, "Locked door out (a Tool opens it)"},
    {"OpeningDropsTheHint", 5, "Opening: door out"},
    {"OpenDropsTheHint", 12, "Open door out"},
};

class ExitCaption : public KindsTest, public ::testing::WithParamInterface<ExitState> {};

TEST_P(ExitCaption, SaysItsStateWithoutAStaleHint) {
  auto exit = show<engine::ExitClip>(engine::ExitParams{.frames = 12, .locksInput = false, .caption = "Door out (a Tool opens it)"});
  exit->setBox({20, 20, 300, 300});
  exit->gotoAndStop(GetParam().frame);
  const auto seen = rt::textsShown(stage());
  EXPECT_NE(std::find(seen.begin(), seen.end(), GetParam().said), seen.end()) << "it does not say " << GetParam().said;
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitCaption, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<ExitState>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
