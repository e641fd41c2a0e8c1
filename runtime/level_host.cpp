/*
 * Walks up from the clip's parent, so the clip itself never counts as its host.
 */
#include "runtime/level_host.h"

#include "runtime/clip.h"

namespace rt {

LevelHost* findLevelHost(const Clip& clip) {
  for (Clip* at = clip.parent(); at; at = at->parent())
    if (auto* host = dynamic_cast<LevelHost*>(at)) return host;
  return nullptr;
}

}  // namespace rt
