/*
 * Builds captioned buttons and hangs them on a parent clip, drawing each from its own caption,
 * colour and text size.
 */
#include "shell/shell_button.h"

#include <memory>

#include "shell/art.h"

namespace shell {

ShellButton::ShellButton(std::string text, rt::Colour colour, double size)
    : rt::Clip("ShellButton"), caption(std::move(text)), fill(colour), textSize(size) {}

void ShellButton::draw(rt::Canvas& canvas) const { art::button(canvas, localBox(), caption, fill, textSize); }

ShellButton* ShellButton::add(rt::Clip& parent, const std::string& name, std::string caption, const rt::Rect& box,
                              rt::Colour fill) {
  auto button = std::make_shared<ShellButton>(std::move(caption), fill);
  button->setName(name);
  button->setBox(box);
  // The cast relies on addChild returning the very button it was given.
  return static_cast<ShellButton*>(parent.addChild(button));
}

}  // namespace shell
