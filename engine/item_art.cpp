#include "engine/item_art.h"

#include "engine/art.h"

namespace engine {

ItemArt::ItemArt(ItemNames names, int item) : rt::Clip("ItemArt"), names_(std::move(names)) {
  autoPlay = false;
  setFrames(names_ ? static_cast<int>(names_->size()) : 1);
  w = h = kSize;
  ox = oy = -kSize / 2;  // centred on the pointer
  mouseEnabled = mouseChildren = false;
  gotoAndStop(item);
}

void ItemArt::draw(rt::Canvas& canvas) const { art::item(canvas, localBox(), itemName(names_, currentFrame())); }

}  // namespace engine
