#pragma once
// The level's item-name list, shared by the clips that draw items.
#include <memory>
#include <string>
#include <vector>

namespace engine {

using ItemNames = std::shared_ptr<const std::vector<std::string>>;

inline std::string itemName(const ItemNames& names, int item) {
  if (!names || item < 0 || item >= static_cast<int>(names->size())) return {};
  return (*names)[item];
}

}  // namespace engine
