#pragma once
// The +20 of a first completion (`levelCompletedPlay`): frame 1 waits; started from frame 2, it
// shows itself on frames 6 and 11, and its frame 46 stops, hides it and calls the shell's
// `checkMyAllOffer`. Its box is empty, so taps pass through to the level buttons beneath.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class CompletionCoinAnimation : public rt::Clip {
 public:
  static constexpr int kLastFrame = 46;
  static constexpr double kSize = 220;
  CompletionCoinAnimation();
  std::function<void()> onEnd;  // the shell's checkMyAllOffer
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
