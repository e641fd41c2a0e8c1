#pragma once
// The daily prize wheel (`spinbt`): frame 1 waits; played from frame 2 it turns for ten frames and
// its frame 11 stops it and calls the shell's `endspin`.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class SpinWheel : public rt::Clip {
 public:
  static constexpr int kLastFrame = 11;
  SpinWheel();
  std::function<void()> onEnd;  // the shell's endspin
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
