#pragma once
// A level button of the level strip (`S1` to `S15`): frame 1 is the locked look, frame 2 the open
// one; it shows its level's number and price.
#include "runtime/clip.h"

namespace shell {

class LevelButton : public rt::Clip {
 public:
  static constexpr double kWidth = 120, kHeight = 150;
  explicit LevelButton(int level);
  int level() const { return level_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  int level_;
};

}  // namespace shell
