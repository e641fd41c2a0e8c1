/*
 * Builds the level 6 module from a store name, a root factory and a room graph, and puts a session
 * into a prepared save by writing the store while the level is unloaded, then loading and
 * continuing it.
 */
#include "level06_session.h"

#include "levels/level06/level06.h"

namespace levels::test {

LevelModule level6Module() {
  LevelModule m;
  m.store = "escape06";
  m.make = [] { return levels::level06::level().makeRoot(); };
  m.ways = {
      {"main1", {{"main2", {{"main2"}, {"zoom7", "zm9.main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"open17.main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"zm2.main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}, {"main5", {{"open18.main5"}}}}},
      {"main5", {{"main4", {{"main4"}}}}},
  };
  return m;
}

void continueIn(LevelSession& s, const Save& save, bool withShell, double coins) {
  s.unload();
  s.store().clear();
  for (const auto& f : save.flags) s.seed(f, rt::Value(true));
  int slot = 0;
  for (auto [item, count] : save.items) {
    // Slots count from 1, so the first item is stored under inv1 with slot 1 in its list.
    ++slot;
    s.seed("inv" + std::to_string(slot), rt::Value(rt::List{true, slot, item, count}));
  }
  s.seed("saved", rt::Value("saved"));
  s.seed("currentlabel", rt::Value(save.place));
  s.load(withShell);
  if (withShell) s.shell()->coins = coins;
  s.continueGame();
  ASSERT_EQ(s.label(), save.place);
}

}  // namespace levels::test
