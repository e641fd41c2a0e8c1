#pragma once
// The stage shown whole at any output size: one scale for both axes, the largest that fits, the
// stage centred and bars filling the rest (at the sides or above and below). The window maps
// taps back through the same transform.
#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace rt {

struct Letterbox {
  double scale = 1;            // output pixels per stage unit, on both axes
  double left = 0, top = 0;    // the stage's top left on the output, on whole pixels
  double width = kStageWidth, height = kStageHeight;  // the output's size

  static Letterbox fit(double outputWidth, double outputHeight) {
    Letterbox box;
    if (outputWidth <= 0 || outputHeight <= 0) return box;
    box.width = outputWidth;
    box.height = outputHeight;
    box.scale = std::min(outputWidth / kStageWidth, outputHeight / kStageHeight);
    box.left = std::floor((outputWidth - kStageWidth * box.scale) / 2);
    box.top = std::floor((outputHeight - kStageHeight * box.scale) / 2);
    return box;
  }
  // The stage's box on the output.
  Rect stageBox() const { return {left, top, kStageWidth * scale, kStageHeight * scale}; }
  // True when the stage leaves some of the output to bars.
  bool hasBars() const {
    const Rect s = stageBox();
    return s.x > 0 || s.y > 0 || std::lround(s.w) < width || std::lround(s.h) < height;
  }
  Point toStage(Point output) const { return {(output.x - left) / scale, (output.y - top) / scale}; }
  Point toOutput(Point stage) const { return {stage.x * scale + left, stage.y * scale + top}; }
};

// True when a stage point lies on the stage (not on a bar).
inline bool onTheStage(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kStageWidth && p.y < kStageHeight; }

}  // namespace rt
