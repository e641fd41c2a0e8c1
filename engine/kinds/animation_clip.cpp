/*
 * Sets up a clip whose frame scripts do all the work: frame 1 rests, the last frame stops and
 * unlocks input, and two optional frames between them send the clip back or lock input. draw()
 * shows the progress as a bar.
 */
#include "engine/kinds/animation_clip.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"

namespace engine {

AnimationClip::AnimationClip(AnimationClipParams params) : rt::Clip("AnimationClip"), params_(std::move(params)) {
  // At least two frames keep the first and last scripts apart and the divisor in draw() above 0.
  params_.last = std::max(2, params_.last);
  w = params_.width;
  h = params_.height;
  setFrames(params_.last);
  setScript(1, [this] { stop(); });
  setScript(params_.last, [this] {
    stop();
    if (LevelAccess* ctx = findLevel(*this)) ctx->enabletrue();
    if (params_.restAfterLast) gotoAndStop(1);
  });
  if (params_.returnFrame > 1 && params_.returnFrame < params_.last)
    setScript(params_.returnFrame, [this] { gotoAndStop(1); });
  // If both optional frames are the same number, the return wins and no lock is set.
  if (params_.lockFrame > 1 && params_.lockFrame < params_.last && params_.lockFrame != params_.returnFrame)
    setScript(params_.lockFrame, [this] {
      if (LevelAccess* ctx = findLevel(*this)) ctx->enablefalse();
    });
}

void AnimationClip::draw(rt::Canvas& canvas) const {
  const rt::Rect r{0, 0, w, h};
  kind_art::panel(canvas, r);
  // A bar that fills as the animation runs.
  const double done = static_cast<double>(std::max(1, currentFrame()) - 1) / (params_.last - 1);
  // With last 5, frame 3 gives 2 / 4, a half-filled bar; frame 1 draws none.
  if (done > 0) canvas.fillRoundRect({r.x + 6, r.h - 16, (r.w - 12) * done, 10}, 4, rt::Colour::hex(kind_art::kAccent));
  if (!params_.caption.empty()) kind_art::caption(canvas, {0, 4, w, h - 24}, params_.caption, 16);
}

}  // namespace engine
