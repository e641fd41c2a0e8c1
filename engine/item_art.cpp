#include "engine/item_art.h"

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
  gotoAndStop(item);
}

std::string itemLook(const rt::Clip& from, int item) {
  const auto* game = dynamic_cast<const GameClip*>(findLevel(from));
  if (!game || item < 0 || item >= static_cast<int>(game->spec().itemLooks.size())) return {};
  return game->spec().itemLooks[static_cast<std::size_t>(item)];
}

void ItemArt::draw(rt::Canvas& canvas) const {
  art::item(canvas, localBox(), itemName(names_, currentFrame()), 0, itemLook(*this, currentFrame()));
}

}  // namespace engine
