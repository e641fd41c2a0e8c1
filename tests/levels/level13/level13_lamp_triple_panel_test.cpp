// Level 13's lamp-triple panel: triples as a table (a listed triple sets its display in any
// order, unlisted or repeated presses set nothing), the darkening 100 ms after a third press and a
// press inside it, the win on the last triple only with the columns solved, a fresh panel on every
// visit, the solved view, and a panel a person can read.
#include <gtest/gtest.h>

#include "levels/level13/kind_codes.h"
#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/levels/level13/readable.h"

namespace levels::level13 {
namespace {

using engine::test::KindsTest;

class LampTriplePanelTest : public KindsTest {
 protected:
  std::shared_ptr<LampTriplePanel> showPanel() { return show<LampTriplePanel>(kind_codes::lampTriplePanel(), {100, 40}); }
  void press(LampTriplePanel& panel, const std::vector<int>& lamps) {
    for (int k : lamps) tap(*panel.lamp(k));
  }
  // Every listed triple but the last of `upTo`, each followed by the darkening.
  void triples(LampTriplePanel& panel, std::size_t upTo) {
    for (std::size_t t = 0; t < upTo; ++t) {
      const auto& row = kind_codes::kLampTriples[t];
      press(panel, {row.lamps[0], row.lamps[1], row.lamps[2]});
      advance(110);
    }
  }
  static std::vector<int> blank() { return std::vector<int>(9, 1); }
};

struct TripleCase {
  const char* what;
  std::vector<int> presses;
  std::vector<int> displays;  // s1 .. s9 afterwards
};

std::vector<int> with(std::vector<int> frames, int display, int frame) {
  frames[display - 1] = frame;
  return frames;
}

const std::vector<TripleCase>& tripleCases() {
  const std::vector<int> none(9, 1);
  static const std::vector<TripleCase> cases{
      {"1, 4, 7 sets s1 to 4", {1, 4, 7}, with(none, 1, 4)},
      {"the order inside a triple does not matter", {7, 1, 4}, with(none, 1, 4)},
      {"3, 5, 11 sets s8 to 6", {11, 5, 3}, with(none, 8, 6)},
      {"an unlisted triple sets nothing", {1, 2, 3}, none},
      {"a listed pair with the wrong third lamp sets nothing", {1, 4, 8}, none},
      {"a second press repeating the first leaves two lamps lit", {1, 1, 4}, none},
      {"a third press repeating an earlier one searches nothing", {1, 4, 4}, none},
      {"two triples set two displays", {1, 4, 7, 3, 6, 9}, with(with(none, 1, 4), 9, 2)},
  };
  return cases;
}

TEST_F(LampTriplePanelTest, TripleTable) {
  for (const auto& c : tripleCases()) {
    SCOPED_TRACE(c.what);
    fresh();
    auto panel = showPanel();
    EXPECT_EQ(panel->displayFrames(), blank());
    for (std::size_t k = 0; k < c.presses.size(); ++k) {
      tap(*panel->lamp(c.presses[k]));
      if (k % 3 == 2) advance(110);
    }
    EXPECT_EQ(panel->displayFrames(), c.displays);
    EXPECT_FALSE(level->stored("puzzlesolved8"));
    EXPECT_TRUE(level->sounds.empty()) << "the panel plays no sound";
  }
}

TEST_F(LampTriplePanelTest, TheLampsGoDark100MsAfterTheThirdPressTakingAPressMeanwhileWithThem) {
  auto panel = showPanel();
  press(*panel, {2, 5});
  EXPECT_EQ(panel->lamp(2)->currentFrame(), LampTriplePanel::kLit);
  EXPECT_EQ(panel->presses(), 2);
  press(*panel, {8});
  EXPECT_EQ(panel->presses(), 0);
  EXPECT_EQ(panel->lamp(8)->currentFrame(), LampTriplePanel::kLit);
  advance(50);
  press(*panel, {3});  // the first of the next triple, inside the darkening
  EXPECT_EQ(panel->presses(), 1);
  advance(60);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(panel->lamp(k)->currentFrame(), LampTriplePanel::kDark) << k;
  // That triple has only two lamps lit at its third press and sets nothing.
  press(*panel, {6, 9});
  advance(110);
  EXPECT_EQ(panel->displayFrames(), with(blank(), 5, 3));
}

TEST_F(LampTriplePanelTest, TheLastTripleWinsAtOnceWhenTheColumnsAreSolved) {
  level->set("puzzlesolved7");
  auto panel = showPanel();
  triples(*panel, 8);
  EXPECT_EQ(panel->currentFrame(), 1);
  const auto& last = kind_codes::kLampTriples[8];
  press(*panel, {last.lamps[0], last.lamps[1], last.lamps[2]});
  EXPECT_TRUE(level->stored("puzzlesolved8"));
  EXPECT_EQ(panel->currentFrame(), 2);
  EXPECT_FALSE(level->locked);
  EXPECT_TRUE(panel->child("object27")->visible);
  EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved8"});
}

TEST_F(LampTriplePanelTest, WithoutTheColumnsTheDisplaysFillButNothingWinsAndALeaveLosesThem) {
  auto panel = showPanel();
  triples(*panel, 9);
  EXPECT_EQ(panel->displayFrames(), kind_codes::kLampGoal);
  EXPECT_FALSE(level->stored("puzzlesolved8"));
  triples(*panel, 1);  // a right display pressed again stays as it is
  EXPECT_EQ(panel->displayFrames(), kind_codes::kLampGoal);
  leave(*panel);
  level->set("puzzlesolved7");
  auto again = showPanel();
  EXPECT_EQ(again->displayFrames(), blank());
  triples(*again, 9);
  EXPECT_TRUE(level->stored("puzzlesolved8"));
}

TEST_F(LampTriplePanelTest, ASolvedPanelShowsItsSolvedViewAndHidesTheTakenReward) {
  level->set("puzzlesolved8");
  auto panel = showPanel();
  EXPECT_EQ(panel->currentFrame(), 2);
  EXPECT_TRUE(panel->child("object27")->visible);
  leave(*panel);
  level->set("obj_taken27");
  EXPECT_FALSE(showPanel()->child("object27")->visible);
}

TEST_F(LampTriplePanelTest, ThePlayerCanReadThePanelAndItsSolvedView) {
  auto panel = showPanel();
  triples(*panel, 4);
  press(*panel, {2, 6});
  expectReadable(stage(), "level13_lamp_panel");
  leave(*panel);
  level->set("puzzlesolved8");
  showPanel();
  expectReadable(stage(), "level13_lamp_panel_solved");
}

}  // namespace
}  // namespace levels::level13
