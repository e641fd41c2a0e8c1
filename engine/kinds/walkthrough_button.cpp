/*
 * Builds a clip around one child face that is both the picture and the click target, and hands a
 * click to openLinkFrom with the stored setting key. The constructor registers the placement, and
 * the frame 1 script then finds the face by name and attaches the handler.
 */
#include "engine/kinds/walkthrough_button.h"

#include "engine/kinds/kind_art.h"
#include "engine/kinds/link_opening.h"
#include "engine/kinds/page_settings.h"
#include "runtime/canvas.h"

namespace engine {

WalkthroughButtonParams WalkthroughButtonParams::forLevel(int level) {
  WalkthroughButtonParams params;
  params.settingKey = page::walkthrough(level);
  return params;
}

WalkthroughButton::WalkthroughButton(WalkthroughButtonParams params)
    : rt::Clip("WalkthroughButton"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  // A copy of the caption travels with the factory and the art callback, so drawing the face does
  // not reach back into this clip.
  const std::string caption = params_.caption;
  place({"walkthrough",
         [caption] {
           auto b = std::make_shared<rt::Clip>("LinkFace");
           b->buttonMode = true;
           b->art = [caption](const rt::Clip& c, rt::Canvas& canvas) {
             kind_art::key(canvas, c.localBox(), caption, kind_art::kLink, kind_art::kLightInk);
           };
           return b;
         },
         {}, 1, 1, [this](rt::Clip& b) { b.setBox({0, 0, w, h}); }});
  setScript(1, [this] {
    if (rt::Clip* b = child("walkthrough"))
      b->on(rt::PointerType::Click, "walkthroughfunc",
            [this](rt::PointerEvent&) { openLinkFrom(*this, params_.settingKey, true); });
  });
}

}  // namespace engine
