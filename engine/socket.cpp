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
  if (filled()) canvas.text(caption_, box, 11, art::kInk, rt::Align::Centre, true);
}

}  // namespace engine
