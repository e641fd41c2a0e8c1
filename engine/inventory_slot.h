#pragma once
// One slot of the inventory bar (`pos`N): frame I shows item I, the last frame the empty look;
// the child `txt` shows the count. The slot itself takes the press and the hover.
#include "engine/item_names.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace engine {

class InventorySlot : public rt::Clip {
 public:
  static constexpr double kSize = 70;
  InventorySlot(int number, ItemNames names, std::vector<int> stackTable);

  int number;
  int free = 0;       // 0 empty, 1 taken
  int objectId = 0;   // the item held, 0 when empty
  int count = 0;      // units held
  bool lifted = false;  // its item is being dragged or shown in the open inner view
  int arriving = 0;   // units still in flight to it (shown once they land)

  int emptyFrame() const { return totalFrames(); }
  bool stackable() const;
  rt::TextField* txt() const;
  void clear();
  // Shows the state: the item's frame and count, or the empty look.
  void refresh();
  void draw(rt::Canvas& canvas) const override;

 private:
  ItemNames names_;
  std::vector<int> stack_;
};

}  // namespace engine
