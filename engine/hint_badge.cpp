/*
 * Shows the player's free hints on a small gold disc. The script of frame 1 calls refresh, and
 * Hints calls it again after a free hint is used, because the number is not updated by itself.
 */
#include "engine/hint_badge.h"

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/text_field.h"

namespace engine {

HintBadge::HintBadge() : rt::Clip("HintBadge") {
  autoPlay = false;
  w = h = 22;
  mouseEnabled = mouseChildren = false;
  auto t = std::make_shared<rt::TextField>("0");
  t->setName("freehintcoins");
  t->setBox({0, 0, 22, 22});
  t->fontSize = 14;
  t->bold = true;
  addChild(t);
  setScript(1, [this] { refresh(); });
}

void HintBadge::refresh() {
  LevelAccess* level = findLevel(*this);
  rt::LevelHost* host = level ? level->theParent() : nullptr;
  auto* t = childAs<rt::TextField>("freehintcoins");
  if (host && t) {
    double free = host->hintPoint();
    // A balance under 1, such as 0.5, hides the text, and draw then leaves out the disc too.
    t->visible = free >= 1;
    if (free >= 1) t->setNumber(free);
  }
  stop();
}

void HintBadge::draw(rt::Canvas& canvas) const {
  const rt::Clip* t = child("freehintcoins");
  if (t && t->visible) canvas.fillEllipse(localBox(), art::kGold);
}

}  // namespace engine
