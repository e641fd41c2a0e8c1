#pragma once
// Level 7's way out (`zm2` in main3), a door of 128 frames opened by two drops. Frame 1 is the
// locked door: a tap on its handle `mc` rattles it (frames 2-29, back to frame 1 on frame 30) and
// sets `open19`. The Iron rod's drop rule plays it from frame 32 to its rest on frame 70, the
// Blade's from frame 71 to the last frame, which ends play and shows the level-complete panel.
// The handle is there on frames 1-30 only, so no tap can carry the door past its rest on 70
// without the Blade. Entry shows the highest step reached: frame 70 once `obj_hit2` is set, the
// end once `obj_hit3` is.
#include "runtime/clip.h"

namespace levels::level07 {

class RattlingExit : public rt::Clip {
 public:
  static constexpr int kRattleEnd = 30, kRod = 32, kRest = 70, kBlade = 71, kLast = 128;
  RattlingExit();
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void rattle();
  void rest();
  void done();
};

rt::Placement rattlingExit(rt::Rect box);

}  // namespace levels::level07
