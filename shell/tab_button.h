#pragma once
// A tab of the earn panel (`bt1` to `bt3`): frame 1 plain, frame 2 chosen.
#include <string>

#include "runtime/clip.h"

namespace shell {

class TabButton : public rt::Clip {
 public:
  explicit TabButton(std::string caption);
  std::string caption;
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
