#pragma once
// The daily prize wheel (`spinbt`): frame 1 waits; played from frame 2 it turns for ten frames and
// its frame 11 stops it and calls the shell's `endspin`. Its segments carry their prize, and the
// stopped wheel says what was won while the panel is still open.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class SpinWheel : public rt::Clip {
 public:
  static constexpr int kLastFrame = 11;
  static constexpr int kSegments = 8;
  static constexpr int kPrize = 25;  // every segment's: the prize is always 25 coins
  SpinWheel();
  std::function<void()> onEnd;  // the shell's endspin
  void draw(rt::Canvas& canvas) const override;
  // How far the wheel has turned on the current frame (radians).
  double turn() const;
};

}  // namespace shell
