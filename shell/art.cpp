/*
 * Draws the shared shapes of the shell straight onto a canvas, keeping no state.
 */
#include "shell/art.h"

#include <algorithm>

namespace shell::art {

rt::Colour inkOn(rt::Colour fill) {
  // On equal contrast white wins.
  return rt::contrastRatio(kWhite, fill) >= rt::contrastRatio(kInk, fill) ? kWhite : kInk;
}

void button(rt::Canvas& c, const rt::Rect& box, const std::string& caption, rt::Colour fill, double size) {
  // The radius follows the shorter side: a 150 by 56 button gets 14.
  double r = std::min(box.w, box.h) / 4;
  c.fillRoundRect(box, r, fill);
  c.strokeRoundRect(box, r, kWhite, 2);
  c.text(caption, box, size, inkOn(fill), rt::Align::Centre, true);
}

void panel(rt::Canvas& c, const rt::Rect& box, const std::string& title) {
  // Filled before it is stroked, so the edge lies on top of the fill.
  c.fillRoundRect(box, 14, kPanel);
  c.strokeRoundRect(box, 14, kPanelEdge, 3);
  if (!title.empty()) c.text(title, {box.x, box.y + 8, box.w, 34}, 24, kPanelEdge, rt::Align::Centre, true);
}

void coin(rt::Canvas& c, const rt::Rect& box) {
  c.fillEllipse(box, kAccent);
  c.strokeEllipse(box, rt::Colour::hex(0x9A6A1E), 2);
  // The letter scales with the coin's height: 56 high gives a size of 33.6.
  c.text("c", box, box.h * 0.6, rt::Colour::hex(0x6A4A10), rt::Align::Centre, true);
}

void shade(rt::Canvas& c, const rt::Rect& box) { c.fillRect(box, kShade); }

}  // namespace shell::art
