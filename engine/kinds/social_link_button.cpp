/*
 * Builds a round captioned button that fills the clip; the script on frame 1 hooks its click,
 * which hands the setting key to openLinkFrom().
 */
#include "engine/kinds/social_link_button.h"

#include "engine/kinds/kind_art.h"
#include "engine/kinds/link_opening.h"
#include "runtime/canvas.h"

namespace engine {

SocialLinkButton::SocialLinkButton(SocialLinkButtonParams params)
    : rt::Clip("SocialLinkButton"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  // The button's factory and its picture each keep their own copy of the caption, so neither reads
  // params_ when called later.
  const std::string caption = params_.caption;
  place({params_.button,
         [caption] {
           auto b = std::make_shared<rt::Clip>("LinkFace");
           b->buttonMode = true;
           b->art = [caption](const rt::Clip& c, rt::Canvas& canvas) {
             canvas.fillEllipse(c.localBox(), rt::Colour::hex(kind_art::kLink));
             kind_art::roundCaption(canvas, c.localBox(), caption, c.h * 0.45, kind_art::kLightInk);
           };
           return b;
         },
         {}, 1, 1, [this](rt::Clip& b) { b.setBox({0, 0, w, h}); }});
  setScript(1, [this] {
    // The button is looked up by name, and nothing is hooked when it is absent.
    if (rt::Clip* b = child(params_.button))
      b->on(rt::PointerType::Click, params_.handler,
            [this](rt::PointerEvent&) { openLinkFrom(*this, params_.settingKey, true); });
  });
}

}  // namespace engine
