/*
 * Sets size, frame count and caption from the parameters; the frame 1 script turns on buttonMode
 * and stops the clip there only when stopsOnFrame1 is set.
 */
#include "engine/kinds/plain_button.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"

namespace engine {

PlainButton::PlainButton(PlainButtonParams params) : rt::Clip("PlainButton"), params_(std::move(params)) {
  w = params_.width;
  h = params_.height;
  setFrames(std::max(1, params_.frames));
  setScript(1, [this] {
    buttonMode = true;
    if (params_.stopsOnFrame1) stop();
  });
}

void PlainButton::draw(rt::Canvas& canvas) const {
  kind_art::key(canvas, {0, 0, w, h}, params_.caption);
}

}  // namespace engine
