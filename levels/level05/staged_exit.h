#pragma once
// Level 5's way out (`zm8` in zoom27), a hatch that opens in two steps. Frame 1 is closed; once
// the Rope hangs from the hook in the tower (`obj_hit3`) the hatch rests on its ready frame 8,
// where its chain `mc` can be tugged (a short rattle, frames 9-36, that comes back to frame 8 and
// sets `open8`). The Cutter piler's drop rule takes it only on frame 8: it sets `obj_hit8` and
// plays the hatch from frame 9, and back on frame 8 the final (frames 39-72) follows. The last
// frame ends play and shows the level-complete panel. A visit with both flags set but the final
// not yet started (`open17`) starts it at once; a later one shows the end again.
//
// The input stays locked from the Cutter's drop to the end of the final, so the player cannot
// step out of the view (its button is gone from the tower once the Cutter is used) and be left
// outside the exit.
#include "runtime/clip.h"

namespace levels::level05 {

class StagedExit : public rt::Clip {
 public:
  static constexpr int kReady = 8, kBack = 37, kFinal = 39, kLast = 72;
  StagedExit();
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void ready();
  void movefun8();
  void lockIfCutting();
  void done();
};

rt::Placement stagedExit(rt::Rect box);

}  // namespace levels::level05
