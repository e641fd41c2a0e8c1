#include "shell/loading_animation.h"

#include <string>

#include "runtime/canvas.h"
#include "runtime/runtime.h"
#include "shell/art.h"

namespace shell {

// One frame: the dots follow the clock, so a hanging load leaves no playing timeline behind.
LoadingAnimation::LoadingAnimation() : rt::Clip("LoadingAnimation") {
  mouseEnabled = false;
  mouseChildren = false;
}

void LoadingAnimation::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  c.fillRect(box, art::kInk);
  double now = rt::Runtime::exists() ? rt::Runtime::current().scheduler().now() : 0;
  auto dots = static_cast<std::size_t>(now / 250) % 4;
  c.text("Loading" + std::string(dots, '.'), {box.x, box.y + box.h / 2 - 30, box.w, 60}, 36, art::kPaper,
         rt::Align::Centre, true);
}

}  // namespace shell
