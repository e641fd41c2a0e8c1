#pragma once
// The hint button (`hint_btn`): the tap area `mc` and the badge `frhint`.
#include <functional>

#include "runtime/clip.h"

namespace engine {

class HintButton : public rt::Clip {
 public:
  // onTap: the game clip's `hintviewfun`.
  explicit HintButton(std::function<void()> onTap);
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace engine
