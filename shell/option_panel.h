#pragma once
// The game screen's option panel (`optionPanel`): music switch `mute_mc`, `levelSelect`, `menubt`,
// `closebt` and its own `earn_bt`, whose press its frame-1 script hooks to the shell's earn button.
#include <functional>

#include "runtime/clip.h"

namespace shell {

class OptionPanel : public rt::Clip {
 public:
  OptionPanel();
  std::function<void()> onEarn;  // the shell's earn_btfun
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
