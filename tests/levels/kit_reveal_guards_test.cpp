// The kit's reveal button and its guarded highlights: a view's highlight always flashes, a drop
// target's until its flag is set, and a guarded one only while its flags are all unset, all set,
// or both. A wrong guard makes a room point at what is already done, or hide what is still to do.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/kinds/hotspot_highlight.h"
#include "levels/kit/places.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace levels::test {
namespace {

using kit::Guard;
using kit::whileAllSet;
using kit::whileNoneSet;

struct GuardCase {
  const char* what;
  std::vector<std::string> highlights;  // what the scene holds, in its order
  std::map<std::string, Guard> guards;
  std::vector<std::string> set;         // the flags set when the button is tapped
  std::set<std::string> flashing;
};

std::vector<GuardCase> cases() {
  const Guard noSocketFilled = whileNoneSet({"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"});
  const Guard keyUsed = whileAllSet({"obj_hit1"});
  const Guard buttonLies = keyUsed && whileNoneSet({"obj_taken19"});
  const Guard bothInTheCupboard = whileNoneSet({"obj_taken11", "obj_taken12"});
  return {
      {"a view always, a drop target while its flag is unset", {"zom5", "zomhit1"}, {}, {}, {"zom5", "zomhit1"}},
      {"a drop target whose flag is set", {"zom5", "zomhit1"}, {}, {"obj_hit1"}, {"zom5"}},
      {"a board with no socket filled", {"zom15", "zomhit6"}, {{"zomhit6", noSocketFilled}}, {}, {"zom15", "zomhit6"}},
      {"a board whose third socket is filled", {"zom15", "zomhit6"}, {{"zomhit6", noSocketFilled}}, {"obj_hit8"}, {"zom15"}},
      {"views before the key is used", {"zom9", "zomhit1"}, {{"zom9", keyUsed}}, {}, {"zomhit1"}},
      {"views once the key is used", {"zom9", "zomhit1"}, {{"zom9", keyUsed}}, {"obj_hit1"}, {"zom9"}},
      {"a pick-up before the key is used", {"zom119"}, {{"zom119", buttonLies}}, {}, {}},
      {"a pick-up still lying once the key is used", {"zom119"}, {{"zom119", buttonLies}}, {"obj_hit1"}, {"zom119"}},
      {"a pick-up taken once the key is used", {"zom119"}, {{"zom119", buttonLies}}, {"obj_hit1", "obj_taken19"}, {}},
      {"a cupboard with both things in it", {"zom111"}, {{"zom111", bothInTheCupboard}}, {}, {"zom111"}},
      {"a cupboard with one taken", {"zom111"}, {{"zom111", bothInTheCupboard}}, {"obj_taken12"}, {}},
  };
}

// A fake level on the virtual clock, as the kinds' own tests have it.
class KitRevealGuards : public engine::test::KindsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(KitRevealGuards, FlashesExactlyWhatIsStillToDo) {
  const GuardCase& c = GetParam();
  std::vector<rt::Placement> scene;
  for (const auto& name : c.highlights) scene.push_back(kit::highlight(name, {0, 0, 40, 40}));
  kit::revealButton(scene, "open40", c.guards);
  ASSERT_EQ(scene.size(), c.highlights.size() + 1) << "the button comes last";
  for (const auto& p : scene) {
    rt::ClipPtr clip = p.make();
    clip->setName(p.name);
    level->addChild(clip);
  }
  for (const auto& flag : c.set) level->set(flag);
  rt::Clip* button = level->child("open40");
  ASSERT_NE(button, nullptr);
  button->gotoAndStop(3);  // the frame that flashes the highlights
  for (const auto& name : c.highlights) {
    auto* h = dynamic_cast<engine::HotspotHighlight*>(level->child(name));
    ASSERT_NE(h, nullptr) << name;
    EXPECT_EQ(h->flashing(), c.flashing.count(name) == 1) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, KitRevealGuards, ::testing::ValuesIn(cases()), [](const auto& info) {
  std::string name;
  bool up = true;
  for (char ch : std::string(info.param.what)) {
    if (ch == ' ' || ch == ',' || ch == '-') {
      up = true;
      continue;
    }
    name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    up = false;
  }
  return name;
});

}  // namespace
}  // namespace levels::test
