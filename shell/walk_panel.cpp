/*
 * Puts together a shaded full-stage panel with the offer's face, the balance and a close button.
 * The face's box repeats WalkOption's own 320 by 110, leaving 40 on each side of the 400-wide
 * panel.
 */
#include "shell/walk_panel.h"

#include <memory>

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/balance_text.h"
#include "shell/shell_button.h"
#include "shell/walk_option.h"

namespace shell {

WalkPanel::WalkPanel() : rt::Clip("WalkPanel") {
  w = 800;
  h = 480;
  auto face = std::make_shared<WalkOption>();
  face->setName("opt");
  face->setBox({240, 180, 320, 110});
  addChild(face);
  BalanceText::add(*this, {310, 310, 180, 40});
  ShellButton::add(*this, "close_bt", "X", {556, 98, 44, 44}, art::kWarn);
}

void WalkPanel::draw(rt::Canvas& c) const {
  art::shade(c, localBox());
  art::panel(c, {200, 90, 400, 290}, "Walkthrough");
}

}  // namespace shell
