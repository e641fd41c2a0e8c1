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

}  // namespace
}  // namespace engine
