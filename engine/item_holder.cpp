/*
 * Puts a set of clips on a single frame, whose script unlocks input and hides pick-ups already
 * taken; itemHolder() wraps such a clip as a placement.
 */
#include "engine/item_holder.h"

#include "engine/art.h"
#include "engine/level_access.h"
#include "engine/pickup.h"

namespace engine {

ItemHolder::ItemHolder(std::vector<rt::Placement> contents, std::string caption)
    : rt::Clip("ItemHolder"), caption_(std::move(caption)) {
  autoPlay = false;
  for (auto c : contents) {
    // The holder has no frame but 1, so the frame range a placement came with is overridden.
    c.from = c.to = 1;
    place(std::move(c));
  }
  setScript(1, [this] {
    stop();
    if (LevelAccess* level = findLevel(*this)) {
      level->enabletrue();
      hideTakenPickups(*this, *level);
    }
  });
}

void ItemHolder::draw(rt::Canvas& canvas) const {
  if (caption_.empty()) return;
  canvas.fillRoundRect(localBox(), 6, rt::Colour::hex(0x7A6A55));
  canvas.text(caption_, {0, 2, w, 20}, 13, art::kButtonText);
}

rt::Placement itemHolder(const std::string& name, rt::Rect box, std::vector<rt::Placement> contents,
                         const std::string& caption) {
  // The lambda keeps its own copies of the contents and caption, so it can run after the arguments
  // are gone, and each call makes a separate holder.
  return {name, [contents, caption] { return std::make_shared<ItemHolder>(contents, caption); }, box, 1, 1, {}};
}

}  // namespace engine
