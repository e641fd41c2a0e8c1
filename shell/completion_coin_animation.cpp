#include "shell/completion_coin_animation.h"

#include <algorithm>

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

CompletionCoinAnimation::CompletionCoinAnimation() : rt::Clip("CompletionCoinAnimation") {
  setFrames(kLastFrame);
  mouseEnabled = false;
  mouseChildren = false;
  setScript(1, [this] { stop(); });
  setScript(6, [this] { visible = true; });
  setScript(11, [this] { visible = true; });
  setScript(kLastFrame, [this] {
    stop();
    visible = false;
    if (onEnd) onEnd();
  });
}

void CompletionCoinAnimation::draw(rt::Canvas& c) const {
  rt::Rect box{0, 0, kSize, kSize};
  // The coin rises and the caption stays: "+20 coins" for finishing the level first.
  double rise = std::min(1.0, currentFrame() / 20.0) * 40;
  c.fillRoundRect(box, 20, art::kPanel);  // opaque: the screen's own texts never show through
  art::coin(c, {box.x + box.w / 2 - 40, box.y + 70 - rise, 80, 80});
  c.text("+20 coins", {box.x, box.y + box.h - 70, box.w, 40}, 30, art::kPanelEdge, rt::Align::Centre, true);
  c.text("Level completed!", {box.x, box.y + box.h - 34, box.w, 26}, 18, art::kPaper);
}

}  // namespace shell
