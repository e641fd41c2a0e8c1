#pragma once
// A button drawn as a rounded box with a caption. Scene buttons, view buttons and the engine's own
// buttons are caption buttons; a routed button takes the tap itself (its parts take no input).
#include <string>

#include "runtime/clip.h"

namespace engine {

class CaptionButton : public rt::Clip {
 public:
  explicit CaptionButton(std::string caption = {}, unsigned fill = 0x3A6EA5);
  std::string caption;
  unsigned fill;
  void draw(rt::Canvas& canvas) const override;
};

// A placement of a caption button: the usual way a level lays out its scene and view buttons.
rt::Placement captionButton(const std::string& name, rt::Rect box, const std::string& caption,
                            unsigned fill = 0x3A6EA5);

}  // namespace engine
