#include "engine/socket.h"

#include "engine/art.h"

namespace engine {

Socket::Socket(std::string caption, int frames) : rt::Clip("Socket"), caption_(std::move(caption)) {
  autoPlay = false;
  setFrames(std::max(2, frames));
  mouseEnabled = mouseChildren = false;
  setScript(1, [this] { stop(); });
  setScript(totalFrames(), [this] { stop(); });
}

void Socket::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  if (currentFrame() == 1) {
    canvas.strokeEllipse(box, art::kButtonText, 2);
    return;
  }
  canvas.fillEllipse(box, art::kItem);
  canvas.strokeEllipse(box, art::kInk, 1.5);
  if (!filled()) return;
  // The name of what fills it, inside the circle when it fits there with a margin (in the plain
  // face, which runs about a tenth narrower, when bold does not fit), else under it.
  const rt::Rect held{box.x + box.w * 0.15, box.y + box.h * 0.15, box.w * 0.7, box.h * 0.7};
  const rt::Rect plainHeld{held.x - held.w * 0.06, held.y, held.w * 1.12, held.h};
  const double inside = art::captionSize(caption_, held, 13, 1);
  if (inside >= art::kSmallestText) {
    canvas.text(caption_, held, inside, art::kInk, rt::Align::Centre, true);
  } else if (art::captionSize(caption_, plainHeld, art::kSmallestText, 1) >= art::kSmallestText) {
    canvas.text(caption_, plainHeld, art::kSmallestText, art::kInk, rt::Align::Centre, false);
  } else {
    const rt::Rect under{box.x - 12, box.y + box.h + 2, box.w + 24, 16};
    canvas.text(caption_, under, art::fitSize(caption_, under, 12), art::kButtonText, rt::Align::Centre, true);
  }
}

int filledSockets(const rt::Clip& holder, int count) {
  int filled = 0;
  for (int k = 1; k <= count; ++k)
    if (const auto* s = dynamic_cast<const Socket*>(holder.child("s" + std::to_string(k))); s && s->filled()) ++filled;
  return filled;
}

}  // namespace engine
