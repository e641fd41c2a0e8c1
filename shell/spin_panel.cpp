#include "shell/spin_panel.h"

#include <memory>

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/shell_button.h"
#include "shell/spin_wheel.h"

namespace shell {

SpinPanel::SpinPanel() : rt::Clip("SpinPanel") {
  w = 800;
  h = 480;
  auto wheel = std::make_shared<SpinWheel>();
  wheel->setName("spinbt");
  wheel->setBox({290, 120, 220, 220});
  addChild(wheel);
  ShellButton::add(*this, "close_bt", "X", {576, 58, 44, 44}, art::kWarn);
}

void SpinPanel::draw(rt::Canvas& c) const {
  art::shade(c, localBox());
  art::panel(c, {180, 50, 440, 390}, "Daily spin");
}

}  // namespace shell
