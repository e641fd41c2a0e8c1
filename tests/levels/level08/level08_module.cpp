/*
 * Supplies the level 8 module and puts a session straight into a chosen save, written to the store
 * between unload and load so that continueGame finds it.
 */
#include "level08_module.h"

#include "levels/level08/level08.h"

namespace levels::test {

LevelModule level8Module() {
  LevelModule m;
  m.store = "escape08";
  m.make = [] { return levels::level08::level().makeRoot(); };
  m.ways = {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main1", {{"main1"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}, {"main2", {{"main2"}}}}},
  };
  return m;
}

void continueLevel8(LevelSession& s, const Level8Save& save, bool withShell, double coins) {
  s.unload();
  // Clearing keeps an earlier save from mixing in: after three items, a save with two would
  // otherwise leave the old inv3 behind.
  s.store().clear();
  for (const auto& f : save.flags) s.seed(f, rt::Value(true));
  int slot = 0;
  for (auto [item, count] : save.items) {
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

int frameOf(LevelSession& s, const std::string& path) {
  rt::Clip* c = s.find(path);
  // A path that finds no clip gives 0 instead of a null dereference.
  return c ? c->currentFrame() : 0;
}

}  // namespace levels::test
