// A done drop target that holds nothing drops the hint of how it opens from its caption.
#include <gtest/gtest.h>

#include <string>

#include "engine/drop_target.h"

namespace {

struct Hinted {
  const char* name;
  const char* caption;
  const char* done;
};

const Hinted kHinted[] = {
    {"HintAtTheEnd", "Hook (for a rope)", "Hook"},
    {"HintInTheMiddle", "Door (a Key) out", "Door out"},
    {"NoHint", "Card reader", "Card reader"},
    {"OnlyAHintStaysAsItIs", "(locked)", "(locked)"},
    {"UnclosedHintIsDropped", "Lid (a Key", "Lid"},
};

class DoneCaption : public ::testing::TestWithParam<Hinted> {};

TEST_P(DoneCaption, DropsTheHint) { EXPECT_EQ(engine::withoutHint(GetParam().caption), GetParam().done); }

INSTANTIATE_TEST_SUITE_P(Captions, DoneCaption, ::testing::ValuesIn(kHinted),
                         [](const ::testing::TestParamInfo<Hinted>& info) { return std::string(info.param.name); });

}  // namespace
