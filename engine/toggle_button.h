#pragma once
// A two-frame button (the music and sound-effect buttons): frame 1 on, frame 2 off.
#include <string>

#include "runtime/clip.h"

namespace engine {

class ToggleButton : public rt::Clip {
 public:
  ToggleButton(std::string onCaption, std::string offCaption);
  void draw(rt::Canvas& canvas) const override;

 private:
  std::string on_, off_;
};

}  // namespace engine
