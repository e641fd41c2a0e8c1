// The level restore by variant, the filling of missing layouts, and values that fail validation.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data.h"
#include "engine/level_store.h"
#include "runtime/log.h"

namespace engine {
namespace {

rt::List layoutOf(std::initializer_list<int> cells) {
  rt::List l{rt::Value("")};
  for (int c : cells) l.emplace_back(c);
  return l;
}

struct RestoreCase {
  const char* name;
  RestoreSpec spec;
  bool storearr7Back;   // the saved layout comes back
  bool swapvar1Back;
  bool storearr9Filled; // a missing layout gets the 51-entry list, also written to the store
};

class RestoreVariants : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreVariants, BringBackWhatTheVariantNames) {
  const RestoreCase& c = GetParam();
  rt::Store store("t", {});
  store.set("saved", rt::Value("saved"));
  store.set("currentlabel", rt::Value("zoom3"));
  store.set("puzzlesolved4", rt::Value(true));
  store.set("obj_taken12", rt::Value(true));
  store.set("Clue4_saw", rt::Value(true));
  store.set("zoomhint3", rt::Value(true));
  store.set("charVar", rt::Value(2));
  store.set("storearr7", rt::Value(layoutOf({3, 1, 2})));
  store.set("swapvar1", rt::Value(true));
  Data d;
  level_store::sharedfun(d, store, c.spec);
  EXPECT_EQ(d.currentlabel(), "zoom3");
  EXPECT_TRUE(d.flag("puzzlesolved4"));
  EXPECT_TRUE(d.flag("obj_taken12"));
  EXPECT_TRUE(d.flag("Clue4_saw"));
  EXPECT_TRUE(d.flag("zoomhint3"));
  EXPECT_FALSE(d.flag("obj_hit1")) << "a missing flag restores as false";
  EXPECT_EQ(d.number("charVar"), 2);
  EXPECT_EQ(d.layout("storearr7") == layoutOf({3, 1, 2}), c.storearr7Back);
  EXPECT_EQ(d.flag("swapvar1"), c.swapvar1Back);
  EXPECT_EQ(d.layout("storearr9").size(), c.storearr9Filled ? 51u : 65u);
  EXPECT_EQ(store.has("storearr9"), c.storearr9Filled);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, RestoreVariants,
    ::testing::Values(RestoreCase{"full", RestoreSpec::full(), true, true, true},
                      RestoreCase{"short", RestoreSpec::shortSet(), false, false, false},
                      RestoreCase{"listed", RestoreSpec::shortPlus({"storearr7", "swapvar1"}), true, true, false},
                      RestoreCase{"listedOther", RestoreSpec::shortPlus({"storearr15"}), false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelStore, InvalidValuesTakeTheirDefaults) {
  rt::Log::clear();
  DataVariant v = DataVariant::standard();
  v.addNumbers("hitauto", 1, 4, 5, 1, 5);
  struct Case {
    const char* key;
    rt::Value stored;
    rt::Value expected;
  };
  const Case cases[] = {
      {"obj_hit3", rt::Value("true"), rt::Value(false)},
      {"obj_hit4", rt::Value(1), rt::Value(false)},
      {"open2", rt::Value(rt::List{}), rt::Value(false)},
      {"currentlabel", rt::Value(7), rt::Value("main1")},
      {"charVar", rt::Value(std::nan("")), rt::Value(0)},
      {"hitauto1", rt::Value(9), rt::Value(5)},
      {"hitauto2", rt::Value(2.5), rt::Value(5)},
      {"hitauto3", rt::Value(3), rt::Value(3)},
      {"storearr", rt::Value("x"), rt::Value(defaultLayout())},
  };
  rt::Store store("t", {});
  for (const Case& c : cases) store.set(c.key, c.stored);
  Data d(v);
  level_store::sharedfun(d, store, RestoreSpec::full());
  for (const Case& c : cases) EXPECT_EQ(d.get(c.key), c.expected) << c.key;
  EXPECT_TRUE(rt::Log::contains("invalid value of \"hitauto1\""));
}

TEST(LevelStore, AnInvalidLayoutIsFilledAfreshAndWrittenBack) {
  const rt::Value bad[] = {rt::Value("x"), rt::Value(rt::List{rt::Value("")}),
                           rt::Value(rt::List{rt::Value(""), rt::Value("a")}),
                           rt::Value(rt::List{rt::Value(""), rt::Value(0)}),
                           rt::Value(rt::List{rt::Value(""), rt::Value(std::nan(""))}),
                           rt::Value(rt::List(70, rt::Value(1)))};
  for (const auto& v : bad) {
    rt::Store store("t", {});
    store.set("storearr2", v);
    Data d;
    level_store::sharedfun(d, store, RestoreSpec::full());
    EXPECT_EQ(d.layout("storearr2").size(), 51u) << rt::encodeValue(v);
    EXPECT_EQ(store.get("storearr2"), rt::Value(defaultLayout(50)));
  }
}

TEST(LevelStore, ClockAndScoreAreWholeSecondsOrZero) {
  rt::Store store("t", {});
  const std::pair<rt::Value, double> cases[] = {{rt::Value(75), 75},       {rt::Value(-3), 0},
                                                {rt::Value(std::nan("")), 0}, {rt::Value("75"), 0},
                                                {rt::Value(1.5), 0},        {rt::Value(1e12), 0}};
  for (const auto& [v, expected] : cases) {
    store.set("timeCount", v);
    EXPECT_EQ(level_store::readSeconds(store, "timeCount"), expected) << rt::encodeValue(v);
  }
  EXPECT_EQ(level_store::readSeconds(store, "gameScore"), 0) << "missing";
}


TEST(LevelStore, Level2BringsBackItsFiveAddedSeenFlags) {
  rt::Store store("t", {});
  store.set("saved", rt::Value("saved"));
  store.set("Clue25_saw", rt::Value(true));
  store.set("Clue26_saw", rt::Value(true));
  store.set("Clue28_saw", rt::Value(false));
  store.set("Clue30_saw", rt::Value("yes"));  // not a Boolean: its default
  // No key for Clue27_saw or Clue29_saw: a store written before those views were seen.

  Data level2(DataVariant::standard().widen("Clue", 30));
  level2.setFlag("Clue29_saw");  // whatever the store lacks reads as not set after the restore
  level_store::sharedfun(level2, store, RestoreSpec::full());
  const std::pair<const char*, bool> expected[] = {{"Clue25_saw", true},  {"Clue26_saw", true}, {"Clue27_saw", false},
                                                   {"Clue28_saw", false}, {"Clue29_saw", false}, {"Clue30_saw", false}};
  for (const auto& [name, on] : expected) EXPECT_EQ(level2.flag(name), on) << name;

  // Level 1's store has no such members: the same keys are not taken.
  Data level1;
  level_store::sharedfun(level1, store, RestoreSpec::full());
  EXPECT_TRUE(level1.flag("Clue25_saw"));
  EXPECT_FALSE(level1.has("Clue26_saw"));
  EXPECT_FALSE(level1.flag("Clue26_saw"));
}

// Level 4's store: the four stand slots, 1..4 a doll, 5 (the default) empty.
DataVariant level4Store() { return DataVariant::standard().addNumbers("hitauto", 1, 4, 5, 1, 5); }

// Level 4's stand slots: a missing key is an empty slot (5); a value out of range, or a doll
// that already stands in an earlier slot, takes the default too; the stand and the swap board's
// layout come back with the short restore and its two listed keys.
TEST(LevelStore, Level4BringsBackItsStandSlotsWithNoDollInTwoSlots) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, rt::Value>> stored;
    std::vector<int> expected;  // hitauto1..hitauto4
  };
  const Case cases[] = {
      {"nothing placed yet", {}, {5, 5, 5, 5}},
      {"the solved order", {{"hitauto1", rt::Value(2)}, {"hitauto2", rt::Value(4)}, {"hitauto3", rt::Value(1)},
                            {"hitauto4", rt::Value(3)}}, {2, 4, 1, 3}},
      {"two slots, two missing", {{"hitauto2", rt::Value(1)}, {"hitauto4", rt::Value(3)}}, {5, 1, 5, 3}},
      {"one doll in two slots", {{"hitauto1", rt::Value(3)}, {"hitauto3", rt::Value(3)}}, {3, 5, 5, 5}},
      {"out of range and not whole", {{"hitauto1", rt::Value(0)}, {"hitauto2", rt::Value(6)},
                                      {"hitauto3", rt::Value(1.5)}, {"hitauto4", rt::Value("2")}}, {5, 5, 5, 5}},
      {"empty slots may repeat", {{"hitauto1", rt::Value(5)}, {"hitauto2", rt::Value(5)}, {"hitauto3", rt::Value(4)}},
       {5, 5, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Log::clear();
    rt::Store store("t", {});
    store.set("saved", rt::Value("saved"));
    store.set("storearr7", rt::Value(layoutOf({16, 15, 14})));
    store.set("swapvar1", rt::Value(true));
    store.set("storearr8", rt::Value(layoutOf({1, 2})));
    for (const auto& [key, v] : c.stored) store.set(key, v);
    Data d(level4Store());
    d.set("hitauto1", rt::Value(1));  // whatever the store lacks reads as empty after the restore
    RestoreSpec spec = RestoreSpec::shortPlus({"storearr7", "swapvar1"});
    spec.exclusive = {{"hitauto1", "hitauto2", "hitauto3", "hitauto4"}};
    level_store::sharedfun(d, store, spec);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.number("hitauto" + std::to_string(k)), c.expected[k - 1]) << k;
    EXPECT_EQ(d.layout("storearr7"), layoutOf({16, 15, 14}));
    EXPECT_TRUE(d.flag("swapvar1"));
    EXPECT_EQ(d.layout("storearr8").size(), 65u) << "not a layout level 4 keeps";
    if (c.expected == std::vector<int>{5, 5, 5, 5} && !c.stored.empty()) {
      EXPECT_TRUE(rt::Log::contains("invalid value of \"hitauto1\""));
    }
  }
  rt::Log::clear();
  rt::Store store("t", {});
  store.set("hitauto2", rt::Value(4));
  store.set("hitauto3", rt::Value(4));
  Data d(level4Store());
  RestoreSpec spec = RestoreSpec::shortSet();
  spec.exclusive = {{"hitauto1", "hitauto2", "hitauto3", "hitauto4"}};
  level_store::sharedfun(d, store, spec);
  EXPECT_EQ(d.number("hitauto2"), 4);
  EXPECT_EQ(d.number("hitauto3"), 5);
  EXPECT_TRUE(rt::Log::contains("\"hitauto3\" repeats another field's value"));
}

TEST(Data, Level4ResetEmptiesTheStand) {
  Data d(level4Store());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.number("hitauto" + std::to_string(k)), 5) << "a fresh load";
  d.set("hitauto1", rt::Value(2));
  d.set("hitauto4", rt::Value(3));
  d.setFlag("Clue24_saw");
  d.resets();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.number("hitauto" + std::to_string(k)), 5);
  EXPECT_FALSE(d.flag("Clue24_saw"));
  EXPECT_FALSE(d.has("Clue26_saw")) << "the other families are the standard ones";
}

}  // namespace
}  // namespace engine
