#pragma once
// The notice shown while the network is unreachable (`netcheck`). It only informs: its box is
// empty, so the pointer passes through to whatever lies beneath and nothing is blocked.
#include "runtime/clip.h"

namespace shell {

class NetNotice : public rt::Clip {
 public:
  static constexpr double kWidth = 300, kHeight = 36;
  static constexpr double kTop = 443;  // its top on the stage
  NetNotice();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
