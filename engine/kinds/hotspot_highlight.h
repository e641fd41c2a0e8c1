#pragma once
// HotspotHighlight: a flash beside a hotspot, pick-up, drop target or container of a scene
// (`zomN`, `zom1NN`, `zomhitN`, `zomopN`). It rests invisible on frame 1; played from frame 2 it
// flashes once and stops on its last frame, which shows nothing and switches the input lock off.
// Played from frame 2 again, it flashes again.
#include "runtime/clip.h"

namespace engine {

class HotspotHighlight : public rt::Clip {
 public:
  static constexpr int kFrames = 24;  // a second at the stage's rate: long enough to be seen
  HotspotHighlight();
  bool flashing() const { return currentFrame() > 1 && currentFrame() < kFrames; }
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace engine
