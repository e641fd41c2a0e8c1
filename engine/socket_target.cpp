/*
 * Builds a target whose numbered sockets each follow a level flag and whose contents appear on its
 * last frame, the open one. The constructor places sockets on every frame and contents on the
 * last. On frame 1 enter() fills sockets from their flags and jumps to the end if all are set;
 * reaching the last frame runs opened(). The caption follows the number of filled sockets.
 */
#include "engine/socket_target.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "engine/pickup.h"
#include "engine/socket.h"
#include "engine/stage_caption.h"

namespace engine {

SocketTarget::SocketTarget(SocketTargetParams p) : rt::Clip("SocketTarget"), params_(std::move(p)) {
  autoPlay = false;
  // At least two frames, so the closed and open states and their two scripts never share one.
  int last = std::max(2, params_.frames);
  params_.frames = last;
  setFrames(last);
  for (int k = 1; k <= params_.sockets; ++k) {
    // Sockets without a box of their own stand in a row 50 apart: x is 10, 60, 110 and so on.
    rt::Rect box = k <= static_cast<int>(params_.socketBoxes.size())
                       ? params_.socketBoxes[k - 1]
                       : rt::Rect{10.0 + (k - 1) * 50, 30, 40, 40};
    std::string caption = params_.socketCaption;
    const int frames = params_.socketFrames;
    place({"s" + std::to_string(k), [caption, frames] { return std::make_shared<Socket>(caption, frames); }, box, 1,
           last, {}});
  }
  for (auto c : params_.contents) {
    // Whatever span the level gave is overwritten, so contents cannot show before the target is
    // open.
    c.from = c.to = last;
    place(std::move(c));
  }
  setScript(1, [this] { enter(); });
  setScript(last, [this] { opened(); });
}

void SocketTarget::enter() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  // Starts true, so a target with no sockets opens at once. Outside a level no flag is read and it
  // stays on frame 1.
  bool all = true;
  for (int k = 1; k <= params_.sockets; ++k) {
    bool set = level->flag(socketFlag(k));
    rt::Clip* s = child("s" + std::to_string(k));
    if (set && s) s->gotoAndStop(s->totalFrames());
    all &= set;
  }
  if (all) gotoAndStop(totalFrames());
}

std::string SocketTarget::socketFlag(int k) const {
  // A listed flag name wins; past the list, numbers count up from firstFlag, so firstFlag 7 gives
  // socket 3 the number 9.
  if (k >= 1 && k <= static_cast<int>(params_.flags.size())) return params_.flags[k - 1];
  return Data::compose("obj_hit", params_.firstFlag + k - 1);
}

void SocketTarget::opened() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  level->enabletrue();
  hideTakenPickups(*this, *level);
  if (params_.endsPlay) level->levelComplete();
}

void SocketTarget::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  bool open = currentFrame() == totalFrames();
  canvas.fillRoundRect(box, 6, open ? rt::Colour::hex(0x2F4F2F) : rt::Colour::hex(0x55606E));
  canvas.strokeRoundRect(box, 6, art::kInk, 2);
  // Two lines above the sockets, which stand from 40 down as a rule.
  const std::string said = caption();
  const rt::Rect title{box.x + 2, box.y + 1, box.w - 4, 36};
  const double size = art::captionSize(said, title, 14);
  canvas.text(said, art::captionBox(title, size), size, art::kButtonText, rt::Align::Centre, true);
}

int SocketTarget::filledSockets() const {
  // An open target counts as full without asking its sockets.
  if (currentFrame() == totalFrames()) return params_.sockets;
  return engine::filledSockets(*this, params_.sockets);
}

std::string SocketTarget::caption() const {
  const std::vector<std::string> stages =
      params_.stageCaptions.empty() ? fillStages(params_.caption, params_.sockets) : params_.stageCaptions;
  return stageCaption(stages, filledSockets(), params_.caption);
}

rt::Placement socketTarget(const std::string& name, rt::Rect box, SocketTargetParams params) {
  return {name, [params] { return std::make_shared<SocketTarget>(params); }, box, 1, 1, {}};
}

}  // namespace engine
