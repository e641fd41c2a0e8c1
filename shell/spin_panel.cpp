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
  // The panel covers the earn panel below it whole, close button included, so only this X shows;
  // it stands clear of the earn panel's, so the release of a tap that closes this one cannot
  // land on that one.
  ShellButton::add(*this, "close_bt", "X", {556, 40, 44, 44}, art::kWarn);
}

void SpinPanel::draw(rt::Canvas& c) const {
  art::shade(c, localBox());
  art::panel(c, kPanel, "Daily spin");
}

}  // namespace shell
