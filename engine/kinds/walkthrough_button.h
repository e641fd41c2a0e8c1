#pragma once
// WalkthroughButton: a clip holding the button `walkthrough`; a tap plays "but1" and opens the
// level's free walkthrough page (an address setting per level). No coins, no shell needed.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct WalkthroughButtonParams {
  std::string settingKey;            // "level.walkthrough.1"
  std::string caption = "Walkthrough";
  double width = 140, height = 44;
  static WalkthroughButtonParams forLevel(int level);
};

class WalkthroughButton : public rt::Clip {
 public:
  explicit WalkthroughButton(WalkthroughButtonParams params);
  const WalkthroughButtonParams& params() const { return params_; }

 private:
  WalkthroughButtonParams params_;
};

}  // namespace engine
