#pragma once
// The walkthrough offer of the game screen (`walkpanel`): `totalcoins`, `close_bt` and the face `opt`.
#include "runtime/clip.h"

namespace shell {

class WalkPanel : public rt::Clip {
 public:
  WalkPanel();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
