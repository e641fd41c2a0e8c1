/*
 * Frame 1 decides by one flag whether the panel shows or goes at once; the button sets that flag,
 * and both ways of hiding end in dismiss().
 */
#include "engine/kinds/one_time_panel.h"

#include "engine/art.h"
#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

OneTimePanel::OneTimePanel(OneTimePanelParams params) : rt::Clip("OneTimePanel"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  if (!params_.flag.empty()) setName(params_.flag);
  const std::string label = params_.button;
  place({"btn",
         [label] {
           auto btn = std::make_shared<rt::Clip>("PanelButton");
           btn->buttonMode = true;
           btn->art = [label](const rt::Clip& c, rt::Canvas& canvas) { kind_art::key(canvas, c.localBox(), label); };
           return btn;
         },
         {}, 1, 1, [this](rt::Clip& b) { b.setBox({w / 2 - 50, h - 60, 100, 44}); }});
  setScript(1, [this] { enter(); });
}

// When the flag is already set, the sibling is not covered and the button is not hooked.
void OneTimePanel::enter() {
  stop();
  if (levelOf(*this).flag(params_.flag)) {
    dismiss();
    return;
  }
  // The sibling is looked up by name in the parent; an empty name or a missing child is passed
  // over.
  if (!params_.coveredSibling.empty() && parent())
    if (rt::Clip* covered = parent()->child(params_.coveredSibling)) covered->visible = false;
  if (rt::Clip* btn = child("btn")) btn->on(rt::PointerType::Click, "fun", [this](rt::PointerEvent&) { fun(); });
}

void OneTimePanel::fun() {
  levelOf(*this).setFlag(params_.flag);
  dismiss();
}

// Hides the clip without removing it, and shows the sibling even on a visit where the panel did
// not cover it.
void OneTimePanel::dismiss() {
  visible = false;
  if (!params_.coveredSibling.empty() && parent())
    if (rt::Clip* covered = parent()->child(params_.coveredSibling)) covered->visible = true;
}

void OneTimePanel::draw(rt::Canvas& canvas) const {
  art::shadeBehind(canvas, *this);
  kind_art::panel(canvas, {0, 0, w, h}, kind_art::kPanelEdge);
  kind_art::caption(canvas, {10, 20, w - 20, h - 90}, params_.text, 22, kind_art::kLightInk, true);
}

}  // namespace engine
