#include "engine/level_access.h"

#include "engine/data.h"

namespace engine {

void LevelAccess::setFlag(const std::string& flag) {
  if (data().setFlag(flag)) save(flag, rt::Value(true));
}

bool LevelAccess::skipAllowed(const Condition& condition) {
  return theParent() != nullptr && condition.holds(data());
}

LevelAccess* findLevel(const rt::Clip& clip) {
  for (const rt::Clip* at = &clip; at; at = at->parent())
    if (auto* level = dynamic_cast<LevelAccess*>(const_cast<rt::Clip*>(at))) return level;
  return nullptr;
}

}  // namespace engine
