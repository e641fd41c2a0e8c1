#include "engine/drop_target.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/level_access.h"
#include "engine/pickup.h"

namespace engine {

DropTarget::DropTarget(DropTargetParams p) : rt::Clip("DropTarget"), params_(std::move(p)) {
  autoPlay = false;
  int last = std::max(2, params_.frames);
  params_.frames = last;
  setFrames(last);
  if (params_.restore.empty()) params_.restore = {{params_.flag, last}};
  for (auto c : params_.contents) {
    c.from = c.to = last;
    place(std::move(c));
  }
  setScript(1, [this] { enter(); });
  for (int f : params_.restFrames)
    if (f > 1 && f < last) setScript(f, [this] { rest(false); });
  setScript(last, [this] { rest(true); });
  if (params_.jumpFrame > 1 && params_.jumpFrame < last && !params_.jumpLabel.empty())
    setScript(params_.jumpFrame, [this] {
      if (LevelAccess* level = findLevel(*this)) level->gotoLabel(params_.jumpLabel);
    });
}

void DropTarget::enter() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  for (auto it = params_.restore.rbegin(); it != params_.restore.rend(); ++it)
    if (level->flag(it->first)) {
      gotoAndStop(it->second);
      return;
    }
}

void DropTarget::rest(bool last) {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  level->enabletrue();
  hideTakenPickups(*this, *level);
  if (last && params_.onLast) params_.onLast(*level, *this);
}

void DropTarget::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  bool done = currentFrame() == totalFrames();
  canvas.fillRoundRect(box, 6, done ? rt::Colour::hex(0x2F4F2F) : rt::Colour::hex(0x6B6B8A));
  canvas.strokeRoundRect(box, 6, art::kInk, 2);
  std::string state = done ? " (done)" : currentFrame() > 1 ? " ..." : "";
  canvas.text(params_.caption + state, {box.x, box.y + 2, box.w, 22}, 14, art::kButtonText, rt::Align::Centre, true);
}

rt::Placement dropTarget(const std::string& name, rt::Rect box, DropTargetParams params) {
  return {name, [params] { return std::make_shared<DropTarget>(params); }, box, 1, 1, {}};
}

}  // namespace engine
