#pragma once
// The back-key confirmation (`gamesClose_mc`): frame 1 asks about leaving the application, frame 2
// about leaving the running level; `yes_btn` and `no_btn` answer. Its origin is its centre.
// Parked below the stage it is also hidden, so no stray pointer can answer it there.
#include "runtime/clip.h"

namespace shell {

class CloseDialog : public rt::Clip {
 public:
  static constexpr double kShownX = 400, kShownY = 260, kParkedY = 1200;
  CloseDialog();
  void show(int face);  // 1: leaving the application, 2: leaving the level
  void park();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
