#pragma once
// The pause overlay (`pauseBg`): covers the game while paused; its button `btn` resumes.
#include <functional>

#include "runtime/clip.h"

namespace engine {

class PauseOverlay : public rt::Clip {
 public:
  // onResume: the game clip's pause toggle, hooked to `btn` on frame 1.
  explicit PauseOverlay(std::function<void()> onResume);
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace engine
