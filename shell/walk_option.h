#pragma once
// The face of the walkthrough offer (`opt`): frame 1 holds the buy button `btnok`, frame 2 the earn
// button `btnearn` for a balance below the price.
#include "runtime/clip.h"

namespace shell {

class WalkOption : public rt::Clip {
 public:
  WalkOption();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
