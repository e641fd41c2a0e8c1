/*
 * Sizes the clip and hooks the tap from the script on frame 1; the tap itself is handed to
 * openLinkFrom().
 */
#include "engine/kinds/link_button.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/kinds/link_opening.h"
#include "runtime/canvas.h"

namespace engine {

LinkButton::LinkButton(LinkButtonParams params) : rt::Clip("LinkButton"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  // The frame count, at least 1, is set before `mc` is placed, because the placement reads
  // totalFrames() as its last frame.
  setFrames(std::max(1, params_.frames));
  if (params_.tapChild)
    place({"mc", [] { return std::make_shared<rt::Clip>("LinkTap"); }, {}, 1, totalFrames(),
           [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  setScript(1, [this] {
    if (params_.stopsOnFrame1) stop();
    rt::Clip* tapped = params_.tapChild ? child("mc") : this;
    if (!tapped) return;
    if (params_.handCursor) tapped->buttonMode = true;
    tapped->on(params_.event, params_.handler,
               [this](rt::PointerEvent&) { openLinkFrom(*this, params_.settingKey, params_.soundFirst); });
  });
}

void LinkButton::draw(rt::Canvas& canvas) const {
  kind_art::key(canvas, {0, 0, w, h}, params_.caption, kind_art::kLink, kind_art::kLightInk);
}

}  // namespace engine
