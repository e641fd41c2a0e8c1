/*
 * Shows one text per frame and picks the frame by the level's language number, at once or through
 * a zero delay on the scheduler.
 */
#include "engine/kinds/language_art.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "engine/level_access.h"
#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace engine {

LanguageArt::LanguageArt(LanguageArtParams params) : rt::Clip("LanguageArt"), params_(std::move(params)) {
  // One empty text stands in for an empty list, so there is at least one frame and draw has an
  // entry to index.
  if (params_.texts.empty()) params_.texts.push_back("");
  w = params_.width;
  h = params_.height;
  mouseEnabled = false;
  setFrames(static_cast<int>(params_.texts.size()));
  setScript(1, [this] {
    stop();
    if (!params_.nextTurn) {
      fun();
      return;
    }
    rt::ClipWeak weak = weak_from_this();
    rt::Runtime::current().scheduler().delay(
        0, [weak] {
          if (rt::ClipPtr self = weak.lock()) static_cast<LanguageArt&>(*self).fun();
        },
        owner(), weak);
  });
}

void LanguageArt::fun() {
  LevelAccess* ctx = findLevel(*this);
  if (!ctx || !ctx->hasShell()) return;
  // Languages count from 1 and are clamped: with 3 texts, language 5 shows the third.
  const int frame = std::clamp(ctx->langvar(), 1, totalFrames());
  if (frame != currentFrame()) gotoAndStop(frame);  // frame 1's own script must not run again
}

void LanguageArt::draw(rt::Canvas& canvas) const {
  const int f = std::clamp(currentFrame(), 1, totalFrames());
  kind_art::caption(canvas, {0, 0, w, h}, params_.texts[f - 1], h * 0.5, kind_art::kInk, true);
}

}  // namespace engine
