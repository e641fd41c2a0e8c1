#pragma once
// The notice shown while the network is unreachable (`netcheck`). It only informs: it takes no
// input, so nothing is blocked while it shows.
#include "runtime/clip.h"

namespace shell {

class NetNotice : public rt::Clip {
 public:
  NetNotice();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
