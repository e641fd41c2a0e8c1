// What a thing that fills or opens in stages says at each stage: its own entry, else the nearest
// before it, else its name; and the words of a thing filled part by part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage_caption.h"

namespace {

struct Staged {
  const char* name;
  std::vector<std::string> byStage;
  int stage;
  const char* said;
};

const Staged kStaged[] = {
    {"BeforeAnyStage", {"Gate", "Unlocked gate"}, 0, "Gate"},
    {"AStageOfItsOwn", {"Gate", "Unlocked gate", "Gate with its wheel"}, 2, "Gate with its wheel"},
    {"AnEmptyEntryKeepsTheOneBefore", {"Gate", "Unlocked gate", ""}, 2, "Unlocked gate"},
    {"PastTheTableKeepsTheLast", {"Gate", "Unlocked gate"}, 5, "Unlocked gate"},
    {"NoTableSaysTheName", {}, 3, "Lever"},
    {"AnEmptyFirstEntrySaysTheName", {"", "Pulled lever"}, 0, "Lever"},
};

class StageCaption : public ::testing::TestWithParam<Staged> {};

TEST_P(StageCaption, SaysTheStageItStandsAt) {
  EXPECT_EQ(engine::stageCaption(GetParam().byStage, GetParam().stage, "Lever"), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Captions, StageCaption, ::testing::ValuesIn(kStaged),
                         [](const ::testing::TestParamInfo<Staged>& info) { return std::string(info.param.name); });

struct Filled {
  const char* name;
  const char* thing;
  int total;
  engine::FillWords words;
  std::vector<std::string> stages;
};

const Filled kFilled[] = {
    {"NamedSocketBoard", "Socket board", 3, {},
     {"Socket board", "Socket board: one of three sockets filled", "Socket board: two of three sockets filled",
      "Socket board: every socket filled"}},
    {"OwnWordsAndFull", "Gun case", 2, {"slot", "slots", "Both slots filled"},
     {"Gun case", "Gun case: one of two slots filled", "Both slots filled"}},
    {"NoNameCountsAlone", "", 3, {},
     {"", "One of three sockets filled", "Two of three sockets filled", "Every socket is filled"}},
    {"ManyPartsInDigits", "Rack", 14, {"hook", "hooks"}, {}},
};

class FillStages : public ::testing::TestWithParam<Filled> {};

TEST_P(FillStages, CountWhatIsIn) {
  const Filled& f = GetParam();
  const std::vector<std::string> stages = engine::fillStages(f.thing, f.total, f.words);
  ASSERT_EQ(stages.size(), static_cast<std::size_t>(f.total + 1));
  if (!f.stages.empty()) EXPECT_EQ(stages, f.stages);
  else EXPECT_EQ(stages[13], "Rack: 13 of 14 hooks filled");
}

INSTANTIATE_TEST_SUITE_P(Captions, FillStages, ::testing::ValuesIn(kFilled),
                         [](const ::testing::TestParamInfo<Filled>& info) { return std::string(info.param.name); });

}  // namespace
