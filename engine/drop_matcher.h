#pragma once
// The tests of a released item against the level's drop tables, free of side effects: which rule
// holds, which socket of a group takes the item, whether a completion check holds.
// A rule or check whose clips are absent from the current frame does not hold.
#include <string>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace engine {

class Data;

struct Release {
  const Data& data;
  rt::Clip& frame;          // the game clip: targets are found from it
  const rt::Clip& proxy;    // the dragged item's art
  int item;
  std::string label;        // the game clip's current label
};

// The clip a rule names: `path` below `target` (empty: the target itself).
rt::Clip* ruleClip(rt::Clip* target, const std::string& path);
bool overlaps(const rt::Clip& clip, const rt::Clip& proxy);

bool ruleHolds(const DropRule& rule, const Release& r);
// The socket (1..K) a group's release fills, or 0: the first in order whose flag is false, that
// shows frame 1 and that the item overlaps.
int socketFor(const SocketGroup& group, const Release& r);
// True when prefix + i is set for every i from first to last (false when first > last).
bool checkvariables(const Data& data, int first, int last, const std::string& prefix);
bool checkHolds(const CompletionCheck& check, const Data& data, rt::Clip& frame);

}  // namespace engine
