#pragma once
// The daily spin panel (`spinPanel`): the wheel `spinbt` and `close_bt`. It covers the stage, so
// nothing beneath it can be pressed while it shows.
#include "runtime/clip.h"

namespace shell {

class SpinPanel : public rt::Clip {
 public:
  static constexpr rt::Rect kPanel{130, 30, 540, 420};  // over the earn panel's whole face
  SpinPanel();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
