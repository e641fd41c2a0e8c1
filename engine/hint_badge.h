#pragma once
// The badge on the hint button (`frhint`): its text `freehintcoins` shows the free hints, and is
// hidden while there are none. Without the shell the text stays as laid out.
#include "runtime/clip.h"

namespace engine {

class HintBadge : public rt::Clip {
 public:
  HintBadge();
  void refresh();
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace engine
