#pragma once
// The item art clip (`tweenMc`): one frame per item id. An instance shows an item in flight to
// its slot and as the drag proxy; it never takes input.
#include "engine/item_look.h"
#include "engine/item_names.h"
#include "runtime/clip.h"

namespace engine {

// What item `item` looks like, as the level `from` belongs to declares it; the plain tag outside
// a level or for an item its name already says.
ItemLook itemLook(const rt::Clip& from, int item);
// The look of the item that pick-up `objectN` gives, so a thing lying in a place looks as it
// will in the inventory.
ItemLook pickupLook(const rt::Clip& pickup);

class ItemArt : public rt::Clip {
 public:
  static constexpr double kSize = 64;
  ItemArt(ItemNames names, int item);
  void draw(rt::Canvas& canvas) const override;

 private:
  ItemNames names_;
};

}  // namespace engine
