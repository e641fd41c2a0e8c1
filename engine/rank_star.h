#pragma once
// One rank star of the level-complete panel: frame 1 dark, frame 2 lit.
#include "runtime/clip.h"

namespace engine {

class RankStar : public rt::Clip {
 public:
  explicit RankStar(int rank);
  int rank;
  bool lit() const { return currentFrame() == 2; }
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace engine
