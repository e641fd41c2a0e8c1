#include "shell/notice_panel.h"

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/shell_button.h"

namespace shell {

NoticePanel::NoticePanel(std::string text) : rt::Clip("NoticePanel"), message(std::move(text)) {
  w = 320;
  h = 160;
  ShellButton::add(*this, "close_bt", "OK", {110, 100, 100, 44});
}

void NoticePanel::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  // A notice sets what it lies over apart, as every panel does: the stage darkens behind it.
  const rt::Point origin = stageToLocal({0, 0});
  art::shade(c, {origin.x, origin.y, 800, 480});
  art::panel(c, box, "");
  c.text(message, {box.x + 10, box.y + 20, box.w - 20, 60}, 20, art::kPaper, rt::Align::Centre, true);
}

}  // namespace shell
