/*
 * Makes the thirty slot clips once and afterwards only moves and hides them. Paging rests on each
 * slot's y alone, which parked() and updateVisibility() read back, so a moveTo() changes what is
 * shown only after the next updateVisibility().
 */
#include "engine/inventory_bar.h"

#include "engine/art.h"

namespace engine {

InventoryBar::InventoryBar(ItemNames names, std::vector<int> stackTable) : rt::Clip("InventoryBar") {
  autoPlay = false;
  w = kWidth;
  h = kHeight;
  for (int n = 1; n <= kSlots; ++n) {
    auto s = std::make_shared<InventorySlot>(n, names, stackTable);
    rt::Point p = home(n);
    s->x = p.x;
    s->y = p.y;
    slots_.push_back(s);
    addChild(s);
  }
  updateVisibility();
}

InventorySlot* InventoryBar::slot(int n) const {
  if (n < 1 || n > kSlots) return nullptr;
  // The slots are made once, with the bar; one taken off it is no slot of it any more.
  InventorySlot* s = slots_[static_cast<std::size_t>(n - 1)].get();
  return s->parent() == this && !s->destroyed() ? s : nullptr;
}

// Slots stand 78 apart: slot 5 starts at 318 and ends at 388, inside the 396 high bar, while slot
// 6 starts at 396 and is hidden until it is moved up.
rt::Point InventoryBar::home(int n) const { return {6, 6 + (n - 1) * 78.0}; }

bool InventoryBar::parked(int n) const {
  InventorySlot* s = slot(n);
  return s && s->y == kParkY;
}

void InventoryBar::moveTo(int n, rt::Point p) {
  if (InventorySlot* s = slot(n)) {
    s->x = p.x;
    s->y = p.y;
  }
}

void InventoryBar::updateVisibility() {
  for (int n = 1; n <= kSlots; ++n)
    if (InventorySlot* s = slot(n)) s->visible = s->y >= 0 && s->y + s->h <= kHeight;
}

void InventoryBar::draw(rt::Canvas& canvas) const {
  canvas.fillRoundRect(localBox(), 10, rt::Colour::hex(0x2B2B2B, 220));
}

}  // namespace engine
