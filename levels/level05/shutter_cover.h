#pragma once
// Level 5's shutter beside the hatch (`open6`): a cover that opens on frame 8 when tapped, and
// that shows its folded-away last frame (48) once the Cutter piler has been used on the hatch
// (`obj_hit8`), on entry and on reaching frame 8. It holds nothing.
#include "runtime/clip.h"

namespace levels::level05 {

class ShutterCover : public rt::Clip {
 public:
  static constexpr int kOpen = 8, kLast = 48;
  ShutterCover();
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void opened();
  void rest();
};

rt::Placement shutterCover(rt::Rect box);

}  // namespace levels::level05
