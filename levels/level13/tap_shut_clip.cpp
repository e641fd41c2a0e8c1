/*
 * Keeps the whole state of a cupboard in its frame number: the scripts on frame 1 and on the open
 * frame both stop, so a click on `mc` needs only play() to run on to the other resting point. The
 * drawing reads the same frame, so no separate flag has to be kept in step.
 */
#include "levels/level13/tap_shut_clip.h"

#include <algorithm>

#include "engine/art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace levels::level13 {

TapShutClip::TapShutClip(TapShutParams p) : rt::Clip("TapShutClip"), params_(std::move(p)) {
  // An open frame of at least 2 keeps draw() from dividing by zero, and at least one closing frame
  // follows it: 1 and 1 become 2 and 3.
  params_.openFrame = std::max(2, params_.openFrame);
  params_.frames = std::max(params_.openFrame + 1, params_.frames);
  setFrames(params_.frames);
  // The tap part stays on every frame: the open cupboard is shut by tapping it again.
  place({"mc", [] { return std::make_shared<rt::Clip>("TapShutPart"); }, {}, 1, params_.frames,
         [this](rt::Clip& mc) { mc.setBox({0, 0, w, h}); }});
  setScript(1, [this] { enter(); });
  setScript(params_.openFrame, [this] {
    stop();
    if (engine::LevelAccess* level = engine::findLevel(*this)) level->enabletrue();
  });
}

void TapShutClip::enter() {
  stop();
  if (rt::Clip* mc = child("mc")) {
    mc->buttonMode = true;
    mc->on(rt::PointerType::Click, "movefun", [this](rt::PointerEvent&) { play(); });
  }
}

void TapShutClip::draw(rt::Canvas& canvas) const {
  const rt::Rect box = localBox();
  // With 12 and 16, frame 12 gives t = 1, frame 13 gives 1 - 1/5 = 0.8 and frame 16 gives 0.2;
  // only frame 1 gives 0.
  const int f = currentFrame();
  // How far the doors stand open: rising to the open frame, falling through the closing.
  const double t = f <= params_.openFrame
                       ? (f - 1.0) / (params_.openFrame - 1.0)
                       : 1.0 - (f - params_.openFrame) / static_cast<double>(params_.frames - params_.openFrame + 1);
  canvas.fillRoundRect(box, 6, engine::art::kWood);
  canvas.strokeRoundRect(box, 6, engine::art::kInk, 2);
  if (t > 0) canvas.fillRect({box.x + box.w * (1 - t) / 2, box.y, box.w * t, box.h}, rt::Colour::hex(0x3B2A1A));
  canvas.text(t >= 1 ? engine::art::inState("Open", params_.caption) : params_.caption, box, 15, engine::art::kButtonText, rt::Align::Centre, true);
}

rt::Placement tapShutClip(const std::string& name, rt::Rect box, TapShutParams params) {
  return {name, [params] { return std::make_shared<TapShutClip>(params); }, box, 1, 1, {}};
}

}  // namespace levels::level13
