#pragma once
// Level 8 as the level tests play it: its store, its root, the ways between its rooms, and a
// save to continue in.
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// The parlour's stand leads to the hall, the hall's door to the study and the study's door to
// the workshop; every room leads back to the ones before it.
LevelModule level8Module();

// A save standing in one place: the flags set, the items held (one slot each).
struct Level8Save {
  std::string place;
  std::vector<std::string> flags;
  std::vector<std::pair<int, int>> items;  // item, count
};

// Unloads, writes the save into the level store, loads (in a fake shell when asked) and
// continues: play stands in the save's place.
void continueLevel8(LevelSession& s, const Level8Save& save, bool withShell = false, double coins = 0);

// The frame a shown clip is on (0: nothing shown answers).
int frameOf(LevelSession& s, const std::string& path);

}  // namespace levels::test
