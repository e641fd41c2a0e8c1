#pragma once
// The level-complete panel (`great`): hidden on frame 1; frame 2 shows the score (`score_txt`),
// one lit rank star (`rank1`..`rank5`) chosen by the play time, and the continue button `con`.
#include <functional>

#include "runtime/clip.h"

namespace engine {

class LevelCompletePanel : public rt::Clip {
 public:
  struct Source {
    std::function<double()> gameScore;
    std::function<double()> timeCount;
    std::function<void()> confun;  // the continue button: the game clip goes to "end"
  };
  explicit LevelCompletePanel(Source source);
  void draw(rt::Canvas& canvas) const override;

 private:
  void showFrame();
  Source source_;
};

}  // namespace engine
