#pragma once
// A plain captioned button of the shell's screens and panels. Its behaviour is whatever handler
// the screen hooks on it; the kind only draws itself.
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace shell {

class ShellButton : public rt::Clip {
 public:
  explicit ShellButton(std::string caption, rt::Colour fill = rt::Colour::hex(0x3F7FBF), double textSize = 18);
  std::string caption;
  rt::Colour fill;
  double textSize;
  void draw(rt::Canvas& canvas) const override;

  // Adds a button named `name` to `parent` at `box` and returns it.
  static ShellButton* add(rt::Clip& parent, const std::string& name, std::string caption, const rt::Rect& box,
                          rt::Colour fill = rt::Colour::hex(0x3F7FBF));
};

}  // namespace shell
