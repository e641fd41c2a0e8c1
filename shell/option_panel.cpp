/*
 * Lays out a full-stage panel of one music switch and four captioned buttons in a single column. A
 * press on the earn button reaches the shell through onEarn, which may be left empty; the other
 * buttons get no handler here.
 */
#include "shell/option_panel.h"

#include <memory>

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/mute_toggle.h"
#include "shell/shell_button.h"

namespace shell {

OptionPanel::OptionPanel() : rt::Clip("OptionPanel") {
  w = 800;
  h = 480;
  // Each row is 48 high with a gap of 8, so tops step by 56: 130, 186, up to 354.
  auto mute = std::make_shared<MuteToggle>();
  mute->setName("mute_mc");
  mute->setBox({300, 130, 200, 48});
  addChild(mute);
  ShellButton::add(*this, "levelSelect", "Level select", {300, 186, 200, 48});
  ShellButton::add(*this, "menubt", "Main menu", {300, 242, 200, 48});
  ShellButton::add(*this, "earn_bt", "Earn coins", {300, 298, 200, 48}, art::kAccent);
  ShellButton::add(*this, "closebt", "Close", {300, 354, 200, 48}, art::kButtonDim);
  setScript(1, [this] {
    Clip* earn = child("earn_bt");
    earn->buttonMode = true;
    earn->on(rt::PointerType::Press, "earn_btfun", [this](rt::PointerEvent&) {
      if (onEarn) onEarn();
    });
  });
}

void OptionPanel::draw(rt::Canvas& c) const {
  art::shade(c, localBox());
  art::panel(c, {260, 70, 280, 350}, "Options");
}

}  // namespace shell
