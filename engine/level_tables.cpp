/*
 * Maps an object number to its item id, giving 0 for an id outside 1..itemCount().
 */
#include "engine/level_tables.h"

namespace engine {

int LevelSpec::itemForObject(int n) const {
  int item = n;
  for (const auto& r : pickups)
    if (n >= r.from && n <= r.to) {
      item = r.item;
      break;
    }
  return item >= 1 && item <= itemCount() ? item : 0;
}

}  // namespace engine
