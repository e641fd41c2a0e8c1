#pragma once
// Level 4 as the level tests play it: its store, its root, the ways between its rooms (the study
// to the workshop through the door its switch opens, on to the office behind the crate, on to the
// playroom through the door the card reader opens), and a save to continue from.
#include <string>
#include <utility>
#include <vector>

#include "levels/level04/level04.h"
#include "../level_session.h"

namespace levels::test {

inline LevelModule level4Module() {
  return LevelModule::of(levels::level04::level(), {
      {"main1", {{"main2", {{"main2"}}}}},
      {"main2", {{"main1", {{"main1"}}}, {"main3", {{"main3"}}}}},
      {"main3", {{"main2", {{"main2"}}}, {"main4", {{"main4"}}}}},
      {"main4", {{"main3", {{"main3"}}}}},
  });
}

// A save standing in one place: the flags set, the items held (one slot each), other keys.
struct Level4Save {
  std::string place;
  std::vector<std::string> flags;
  std::vector<std::pair<int, int>> items;  // item, count
  std::vector<std::pair<std::string, rt::Value>> keys;
};

// Replaces the level store by the save and continues it.
inline void continueIn(LevelSession& s, const Level4Save& save, bool withShell = false) {
  s.unload();
  s.store().clear();
  for (const auto& f : save.flags) s.seed(f, rt::Value(true));
  s.seedHeld(save.items);
  for (const auto& [key, value] : save.keys) s.seed(key, value);
  s.seed("saved", rt::Value("saved"));
  s.seed("currentlabel", rt::Value(save.place));
  s.load(withShell);
  s.continueGame();
  ASSERT_EQ(s.label(), save.place);
}

inline int frameOf(LevelSession& s, const std::string& path) {
  rt::Clip* c = s.find(path);
  return c ? c->currentFrame() : 0;
}

}  // namespace levels::test
