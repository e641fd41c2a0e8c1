/*
 * Keeps one slot's state in plain fields and turns it into a frame and a count text in refresh().
 * Changing a field alters nothing on screen by itself, so refresh() has to follow; draw() then
 * works from the current frame, not from objectId.
 */
#include "engine/inventory_slot.h"

#include "engine/art.h"
#include "engine/item_art.h"

namespace engine {

InventorySlot::InventorySlot(int n, ItemNames names, std::vector<int> stackTable)
    : rt::Clip("InventorySlot"), number(n), names_(std::move(names)), stack_(std::move(stackTable)) {
  autoPlay = false;
  setName("pos" + std::to_string(n));
  // Twelve names give item frames 1 to 10 and the empty frame 11; a missing list or one of two
  // names or fewer leaves just the empty frame.
  int items = names_ && names_->size() >= 2 ? static_cast<int>(names_->size()) - 2 : 0;
  setFrames(items + 1);
  w = h = kSize;
  buttonMode = true;
  mouseChildren = false;
  auto t = std::make_shared<rt::TextField>();
  t->setName("txt");
  t->setBox({kSize - 30, kSize - 24, 26, 20});
  t->fontSize = 16;
  t->bold = true;
  t->align = rt::Align::Right;
  t->mouseEnabled = false;
  addChild(t);
  refresh();
}

bool InventorySlot::stackable() const {
  // The table is indexed by item id, and an id past its end counts as not stackable.
  return objectId > 0 && objectId < static_cast<int>(stack_.size()) && stack_[objectId] == 1;
}

rt::TextField* InventorySlot::txt() const { return childAs<rt::TextField>("txt"); }

// Leaves the units in flight as they are.
void InventorySlot::clear() {
  free = 0;
  objectId = 0;
  count = 0;
  lifted = false;
}

void InventorySlot::refresh() {
  // Units in flight are held already but not yet shown: count 3 with 1 arriving reads 2.
  int shown = count - arriving;
  rt::TextField* t = txt();
  if (objectId == 0 || shown <= 0 || lifted) {
    gotoAndStop(emptyFrame());
    if (t) {
      t->text = "";
      t->visible = !lifted;
    }
    return;
  }
  gotoAndStop(objectId);
  if (t) {
    t->visible = true;
    // A stackable item shows its number even at 1, any other item from 2 up.
    t->text = shown > 1 || stackable() ? std::to_string(shown) : "";
  }
}

void InventorySlot::draw(rt::Canvas& canvas) const {
  canvas.fillRoundRect(localBox(), 8, art::kSlot);
  canvas.strokeRoundRect(localBox(), 8, art::kInk, 1.5);
  const rt::TextField* count = txt();
  const bool counted = count && count->visible && !count->text.empty();
  if (currentFrame() != emptyFrame())
    art::item(canvas, localBox(), itemName(names_, currentFrame()), counted ? 16 : 0, itemLook(*this, currentFrame()));
}

}  // namespace engine
