#pragma once
// The checks every level passes, as functions a test can also run over a broken copy of a level's
// tables: each returns what it finds wrong, one line a fault ("hide rule on main1 names
// obj_takn10, no member of the level's Data"), empty when the level conforms.
#include <set>
#include <string>
#include <vector>

#include "engine/data.h"
#include "engine/kinds/puzzle_clip.h"
#include "engine/level_tables.h"
#include "level_session.h"

namespace levels::test {

// A clip a place holds, on any frame of any clip above it, found without playing the place.
struct PlacedClip {
  std::string place;  // the label of the place
  std::string path;   // from the place: "zm1.main2"
  std::string name;
  rt::ClipPtr clip;   // a fresh copy, made outside any level
};
std::vector<PlacedClip> placedClips(const engine::LevelSpec& spec);

// The puzzles a level places, with where each stands.
struct PlacedPuzzle {
  std::string place;
  std::string name;
  engine::PuzzleParams params;
};
std::vector<PlacedPuzzle> placedPuzzles(const engine::LevelSpec& spec);

// Every flag a table or a puzzle names is a flag of the level's `Data`.
std::vector<std::string> unknownFlags(const engine::LevelSpec& spec);
// Every item a rule, a pick-up or a puzzle names is in the item table.
std::vector<std::string> unknownItems(const engine::LevelSpec& spec);
// Every routed button (zoomN, mainN, inerN, objectN) leads to a place of the level.
std::vector<std::string> routesNowhere(const engine::LevelSpec& spec);
// No name holds "zoom", "main" or "object" unless it is routed (the prefix and a number).
std::vector<std::string> misleadingNames(const engine::LevelSpec& spec);
// Every view record has its place, and every zoom view its record.
std::vector<std::string> viewsWithoutPlaces(const engine::LevelSpec& spec);
// Every hint rule that can show the hint button has its page, and every page its rule.
std::vector<std::string> hintsWithoutPages(const engine::LevelSpec& spec);
// Every drop rule's and socket group's target stands on the place the rule names.
std::vector<std::string> misplacedTargets(const engine::LevelSpec& spec);
// No push-button lock of three buttons or more to press shows its answer in its buttons' reading
// order (the first buttons on the panel, left to right and row by row, pressed in turn).
std::vector<std::string> answersInReadingOrder(const engine::LevelSpec& spec);
// All of the above.
std::vector<std::string> tableFaults(const engine::LevelSpec& spec);

// The scenes of a level ("mainN" places).
std::set<std::string> scenes(const engine::LevelSpec& spec);
// The scene buttons each scene shows the player (tappable), looked at scene by scene; the game
// goes back to where it was.
std::map<std::string, std::set<std::string>> sceneButtons(LevelSession& s);
// Reachability: from every scene of `opened`, the visible scene buttons lead to every other and
// to no scene outside it. One line per fault, naming `when`.
std::vector<std::string> reachFaults(LevelSession& s, const std::set<std::string>& opened, const std::string& when);
// The scenes reachable from `from` through the visible scene buttons.
std::set<std::string> reachable(const std::map<std::string, std::set<std::string>>& buttons, const std::string& from);

// The text a text field shows ("01:15"), or a note that there is none.
std::string text(LevelSession& s, const std::string& path);
// The flags of a level's Data, in its order.
std::vector<std::string> flagsOf(const engine::Data& data);

// What a continue must bring back: the place, the items, every flag, the clock and the boards
// that have been dealt.
struct Snapshot {
  std::string resume;
  std::map<int, int> units;
  std::map<std::string, bool> flags;
  double seconds = 0;
  std::map<std::string, rt::Value> layouts;

  static Snapshot of(LevelSession& s);
};
void expectRestored(LevelSession& s, const Snapshot& before);

// The level-complete panel on `endScene` with the score of the clock and every end flag set and
// saved; then "end": an empty level store and every flag reset.
void expectEnd(LevelSession& s, const std::string& endScene, const std::vector<std::string>& endFlags);

}  // namespace levels::test
