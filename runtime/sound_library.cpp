#include <algorithm>

#include "runtime/sound.h"

namespace rt {

const std::vector<std::string>& Sound::library() {
  static const std::vector<std::string> ids = {"bgSound", "but1", "but2", "fit", "itemcollect", "draw"};
  return ids;
}

bool Sound::known(const std::string& id) const {
  const auto& ids = library();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace rt
