/*
 * Finds how an item looks from the level a clip belongs to, and draws the item with it. Both
 * lookups go up from the clip to its level, so outside a GameClip they fall back to the default
 * look; pickupLook() first turns an object's name into an item id and then uses itemLook().
 */
#include "engine/item_art.h"

#include <cctype>

#include "engine/art.h"
#include "engine/game_clip.h"
#include "engine/level_access.h"

namespace engine {

ItemArt::ItemArt(ItemNames names, int item) : rt::Clip("ItemArt"), names_(std::move(names)) {
  autoPlay = false;
  setFrames(names_ ? static_cast<int>(names_->size()) : 1);
  w = h = kSize;
  ox = oy = -kSize / 2;  // centred on the pointer
  mouseEnabled = mouseChildren = false;
  // Item id and frame number are the same, which lets draw() take both name and look from the
  // current frame.
  gotoAndStop(item);
}

ItemLook itemLook(const rt::Clip& from, int item) {
  const auto* game = dynamic_cast<const GameClip*>(findLevel(from));
  if (!game) return {};
  const auto& looks = game->spec().itemLooks;
  const auto it = looks.find(item);
  return it == looks.end() ? ItemLook{} : it->second;
}

ItemLook pickupLook(const rt::Clip& pickup) {
  const auto* game = dynamic_cast<const GameClip*>(findLevel(pickup));
  const std::string& n = pickup.name();
  // One to six digits may follow the prefix: object12 passes, while object and object1234567 get
  // the default look. The upper limit also keeps std::stoi within int range.
  if (!game || n.size() <= 6 || n.size() > 12 || n.compare(0, 6, "object") != 0) return {};
  for (std::size_t i = 6; i < n.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(n[i]))) return {};
  return itemLook(pickup, game->spec().itemForObject(std::stoi(n.substr(6))));
}

void ItemArt::draw(rt::Canvas& canvas) const {
  art::item(canvas, localBox(), itemName(names_, currentFrame()), 0, itemLook(*this, currentFrame()));
}

}  // namespace engine
