// The state store: families, variants, composed names, resets and the input lock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data.h"
#include "runtime/log.h"

namespace engine {
namespace {

TEST(Data, FamiliesAnswerInsideTheirRangesOnly) {
  struct Case {
    std::string name;
    bool member;
  };
  Data standard;
  DataVariant wide = DataVariant::standard();
  // Clue grows from 25 to 30, and hitauto is a family the standard set lacks, which is why
  // hitauto1 is false in the table below but hitauto4 exists here.
  wide.widen("Clue", 30).addNumbers("hitauto", 1, 4, 5, 1, 5);
  Data level2(wide);
  // Most families appear as a pair, the last member and the number after it. "obj_taken012" is
  // refused although 12 is in range, so a number with a leading zero is no second name for a
  // member. "Clue4" lacks its "_saw" ending, and "storearr" is a member of its own beside the
  // numbered ones.
  const Case cases[] = {
      {"puzzlesolved1", true}, {"puzzlesolved25", true}, {"puzzlesolved26", false}, {"puzzlesolved0", false},
      {"obj_taken65", true},   {"obj_taken66", false},   {"obj_hit65", true},       {"obj_hit66", false},
      {"Clue25_saw", true},    {"Clue26_saw", false},    {"Clue4", false},          {"open40", true},
      {"open41", false},       {"swapvar10", true},      {"swapvar11", false},      {"storearr20", true},
      {"storearr21", false},   {"zoomhint50", true},     {"zoomhint51", false},     {"obj_taken012", false},
      {"currentlabel", true},  {"charVar", true},        {"charName", true},        {"storearr", true},
      {"hitauto1", false},     {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(standard.has(c.name), c.member) << c.name;
  EXPECT_TRUE(level2.has("Clue30_saw"));
  EXPECT_FALSE(level2.has("Clue31_saw"));
  EXPECT_TRUE(level2.has("hitauto4"));
  EXPECT_EQ(level2.number("hitauto2"), 5);
}

TEST(Data, ComposedNamesAndDefaults) {
  EXPECT_EQ(Data::compose("zoomhint", 12), "zoomhint12");
  EXPECT_EQ(Data::compose("obj_hit", 7), "obj_hit7");
  EXPECT_EQ(Data::compose("Clue", 4, "_saw"), "Clue4_saw");
  Data d;
  EXPECT_EQ(d.currentlabel(), "main1");
  const rt::List& layout = d.layout("storearr3");
  ASSERT_EQ(layout.size(), 65u);
  EXPECT_EQ(layout[0], rt::Value(""));
  // Index 0 holds an empty string and not a number, so the layout's numbers run from index 1 to
  // 64.
  EXPECT_EQ(layout[1], rt::Value(1));
  EXPECT_EQ(layout[64], rt::Value(1));
  EXPECT_FALSE(d.flag("obj_hit7"));
}

TEST(Data, WritesOutsideTheFamiliesAreIgnoredAndLogged) {
  // The log is shared by the whole process, so an entry left by an earlier test could satisfy the
  // check below.
  rt::Log::clear();
  Data d;
  EXPECT_FALSE(d.setFlag("obj_taken66"));
  EXPECT_FALSE(d.flag("obj_taken66"));
  EXPECT_TRUE(rt::Log::contains("obj_taken66"));
  EXPECT_FALSE(d.set("open3", rt::Value("yes"))) << "a flag takes only a Boolean";
  // The refused write leaves the flag at its default, and the next write, a Boolean, still goes
  // through.
  EXPECT_FALSE(d.flag("open3"));
  EXPECT_TRUE(d.setFlag("open3"));
  EXPECT_TRUE(d.flag("open3"));
}

TEST(Data, ResetsGivesEveryMemberItsDefaultAndEachLayoutAListOfItsOwn) {
  DataVariant v = DataVariant::standard();
  v.addNumbers("hitauto", 1, 4, 5, 1, 5);
  Data d(v);
  // The store is given only a bare pointer, so this shared pointer has to keep the clip alive
  // until the last check.
  auto game = std::make_shared<rt::Clip>();
  d.setStageIns(game.get());
  d.setFlag("swapvar3");
  d.setFlag("zoomhint12");
  d.setCurrentlabel("zoom4");
  d.set("hitauto2", rt::Value(3));
  // The list is copied, changed and written back through set, so that the reset has a changed
  // layout to undo.
  rt::List changed = d.layout("storearr5");
  changed[1] = rt::Value(9);
  d.set("storearr5", rt::Value(changed));
  d.resets();
  EXPECT_FALSE(d.flag("swapvar3"));
  EXPECT_FALSE(d.flag("zoomhint12"));
  EXPECT_EQ(d.currentlabel(), "main1");
  EXPECT_EQ(d.number("hitauto2"), 5);
  EXPECT_EQ(d.layout("storearr5")[1], rt::Value(1));
  EXPECT_EQ(d.stageIns(), game.get()) << "the lock keeps its target";
}

TEST(Data, TheInputLockIsOneSwitch) {
  Data d;
  auto game = std::make_shared<rt::Clip>();
  d.setStageIns(game.get());
  d.enabletrue();
  EXPECT_TRUE(game->mouseEnabled);
  d.enablefalse();
  // Locking twice and unlocking once must end unlocked: a counter would still stand at 1 here and
  // keep the input shut.
  d.enablefalse();
  EXPECT_FALSE(game->mouseEnabled);
  EXPECT_FALSE(game->mouseChildren);
  d.enabletrue();
  EXPECT_TRUE(game->mouseEnabled);
  EXPECT_TRUE(game->mouseChildren);
}


// Level 2's store: thirty view-seen flags; every other family as in level 1.
struct SeenVariant {
  const char* level;
  // A plain function pointer takes both a static function and a lambda without captures; the
  // variant is built when the test calls it.
  DataVariant (*variant)();
  int seenFlags;
};
const SeenVariant kSeenVariants[] = {{"level 1", DataVariant::standard, 25}, {"level 2", [] { return DataVariant::standard().widen("Clue", 30); }, 30}};

TEST(DataVariants, SeenFlagsRunToTheLevelsLastNumberAndResetInOrder) {
  for (const auto& v : kSeenVariants) {
    SCOPED_TRACE(v.level);
    Data d(v.variant());
    // 31 is one past the wider variant, so both ends are crossed: 26 to 31 must be missing in
    // level 1, and only 31 in level 2.
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(d.has(Data::compose("Clue", n, "_saw")), n <= v.seenFlags) << n;
    // This reads false in both variants for different reasons: level 1 has no such member, level 2
    // has it unset.
    EXPECT_FALSE(d.flag("Clue30_saw")) << "a fresh load";
    for (const auto& prefix : {"puzzlesolved", "obj_taken", "obj_hit", "open", "swapvar", "storearr", "zoomhint"})
      EXPECT_EQ(d.variant().family(prefix)->count, DataVariant::standard().family(prefix)->count) << prefix;

    // The seen flags lie together, the last one right before `open1`, as a reset walks them.
    const auto& names = d.names();
    const auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    const std::string lastSeen = Data::compose("Clue", v.seenFlags, "_saw");
    // With 25 flags and Clue1_saw at position p, the last one is at p + 24 and open1 at p + 25;
    // with 30 flags they are at p + 29 and p + 30.
    EXPECT_EQ(at(lastSeen), at("Clue1_saw") + v.seenFlags - 1);
    EXPECT_EQ(at("open1"), at(lastSeen) + 1);

    // Every seen flag is set first, so a member the reset skipped would still read true below.
    for (int n = 1; n <= v.seenFlags; ++n) d.setFlag(Data::compose("Clue", n, "_saw"));
    d.setFlag("open1");
    d.resets();
    for (int n = 1; n <= v.seenFlags; ++n) EXPECT_FALSE(d.flag(Data::compose("Clue", n, "_saw"))) << n;
    EXPECT_FALSE(d.flag("open1"));
  }
}

}  // namespace
}  // namespace engine
