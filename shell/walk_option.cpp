/*
 * Shows one of two faces of an offer, picked by the current frame: the text drawn and the button
 * placed both depend on it, so switching frames changes them together.
 */
#include "shell/walk_option.h"

#include <memory>

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/shell_button.h"

namespace shell {

WalkOption::WalkOption() : rt::Clip("WalkOption") {
  setFrames(2);
  autoPlay = false;
  w = 320;
  h = 110;
  // Both buttons use the same box, but their frame ranges 1 to 1 and 2 to 2 never overlap.
  place({"btnok", [] { return std::make_shared<ShellButton>("Buy for 25", art::kGood); }, {70, 50, 180, 52}, 1, 1});
  place({"btnearn", [] { return std::make_shared<ShellButton>("Earn coins", art::kAccent); }, {70, 50, 180, 52}, 2, 2});
}

void WalkOption::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  const char* line = currentFrame() == 2 ? "Not enough coins: 25 needed." : "Open the walkthrough for 25 coins?";
  c.text(line, {box.x, box.y, box.w, 40}, 18, art::kPaper);
}

}  // namespace shell
