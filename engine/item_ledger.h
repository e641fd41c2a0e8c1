#pragma once
// What a level's flags say about each of its items: how many of its objects were taken, how many
// units the tables' one-unit uses gave back, and whether a use may have taken the rest of the
// stack. The inventory build repairs damaged slot records from it and the play checks test the
// inventory against it, so both read the flags the same way.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Data;
struct LevelSpec;

struct ItemAccount {
  int taken = 0;       // objects giving the item whose taken flag is set
  int unitsUsed = 0;   // one-unit drops and filled sockets
  bool mayBeGone = false;  // a whole-stack use (or the level's own drop code) may have taken the rest
  // The units the flags leave in the inventory; exact when !mayBeGone, else an upper bound.
  int left() const { return taken > unitsUsed ? taken - unitsUsed : 0; }
};

// The items each puzzle win uses up, with the solved flags of those wins (item -> flags). Built
// from the puzzles placed on the level's places, made off the stage.
using PuzzleItemUses = std::map<int, std::vector<std::string>>;
PuzzleItemUses puzzleItemUses(const LevelSpec& spec);

// Every item that any flag accounts for (taken or used), by item id.
std::map<int, ItemAccount> accountItems(const LevelSpec& spec, const Data& data,
                                        const PuzzleItemUses& puzzles);

}  // namespace engine
