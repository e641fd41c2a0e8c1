#pragma once
// The game screen's walkthrough button: its frame-1 script hooks the shell's `walkthrough_Func`.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class WalkthroughOfferButton : public rt::Clip {
 public:
  WalkthroughOfferButton();
  std::function<void()> onPress;  // the shell's walkthrough_Func
  // false: this build has no walkthrough for the level, and the face says so before a tap.
  std::function<bool()> available;
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
