#pragma once
// Level 6 as the tests play it: its module with the ways between its rooms, and a save to
// continue from (flags set, items held, the place it was left in).
#include <string>
#include <utility>
#include <vector>

#include "../level_session.h"

namespace levels::test {

// Level 6's module: the cellar, hall, workshop, lab and exit hall in a row; the cellar's way to
// the hall is the door in zoom7 until the cellar shows its own button.
LevelModule level6Module();

struct Save {
  std::string place;
  std::vector<std::string> flags;
  std::vector<std::pair<int, int>> items;  // item, count (one slot each)
};

// Loads the save into the level store and continues it (alone, or in a fake shell with `coins`).
void continueIn(LevelSession& s, const Save& save, bool withShell = false, double coins = 0);

}  // namespace levels::test
