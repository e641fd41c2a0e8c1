#pragma once
// The game screen's loading animation (`LoaderAnim`): shows until the level module hides it.
// It takes no input, so the menu button stays usable while a load hangs or fails.
#include "runtime/clip.h"

namespace shell {

class LoadingAnimation : public rt::Clip {
 public:
  LoadingAnimation();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
