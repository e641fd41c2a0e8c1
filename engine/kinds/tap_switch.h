#pragma once
// TapSwitch: a one-button switch whose only effect is a saved flag that another puzzle tests as
// its prerequisite. Every visit shows position 1, whether or not the flag is set; each tap moves
// the switch one position on (no wrap) and writes the flag again.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct TapSwitchParams {
  std::string flag;                  // one of the `puzzlesolvedN` family; the clip is named after it
  int positions = 2;                 // frames of the switch `s1`
  std::string caption = "Switch";
  double width = 200, height = 200;
};

class TapSwitch : public rt::Clip {
 public:
  explicit TapSwitch(TapSwitchParams params);
  const TapSwitchParams& params() const { return params_; }
  rt::Clip* button() const { return child("s1"); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void clickFun();

  TapSwitchParams params_;
};

}  // namespace engine
