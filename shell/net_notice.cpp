/*
 * Draws a slightly see-through red bar with a fixed message, and turns pointer handling off for
 * itself and its children.
 */
#include "shell/net_notice.h"

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

NetNotice::NetNotice() : rt::Clip("NetNotice") {
  mouseEnabled = false;
  mouseChildren = false;
}

void NetNotice::draw(rt::Canvas& c) const {
  rt::Rect box{0, 0, kWidth, kHeight};
  c.fillRoundRect(box, 10, rt::Colour::hex(0xC0463A, 230));
  c.text("No network connection", box, 20, art::kWhite, rt::Align::Centre, true);
}

}  // namespace shell
