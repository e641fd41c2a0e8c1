#pragma once
// The item art clip (`tweenMc`): one frame per item id. An instance shows an item in flight to
// its slot and as the drag proxy; it never takes input.
#include "engine/item_names.h"
#include "runtime/clip.h"

namespace engine {

// What item `item` is, as the level `from` belongs to tells it ("lens", "note:Safe"); empty
// outside a level or for an item its name already says.
std::string itemLook(const rt::Clip& from, int item);

class ItemArt : public rt::Clip {
 public:
  static constexpr double kSize = 64;
  ItemArt(ItemNames names, int item);
  void draw(rt::Canvas& canvas) const override;

 private:
  ItemNames names_;
};

}  // namespace engine
