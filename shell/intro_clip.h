#pragma once
// The splash animation: the title fades in and a bar fills; its frame 107 stops it and hands the
// shell on to level select.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class IntroClip : public rt::Clip {
 public:
  static constexpr int kLastFrame = 107;
  IntroClip();
  std::function<void()> onDone;  // the shell's move on, run by the last frame
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
