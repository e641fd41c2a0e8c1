#pragma once
// The shell's look: a few colours and the shapes every screen and panel is drawn from, so that
// each kind's draw stays a few lines and the whole shell reads alike.
#include <string>

#include "runtime/canvas.h"

namespace shell::art {

inline const rt::Colour kInk = rt::Colour::hex(0x1E2430);
inline const rt::Colour kPaper = rt::Colour::hex(0xF4EFE4);
inline const rt::Colour kPanel = rt::Colour::hex(0x2E3A4E);
inline const rt::Colour kPanelEdge = rt::Colour::hex(0xE8C66A);
inline const rt::Colour kButton = rt::Colour::hex(0x3F7FBF);
inline const rt::Colour kButtonDim = rt::Colour::hex(0x7A8390);
inline const rt::Colour kAccent = rt::Colour::hex(0xE8A33D);
inline const rt::Colour kGood = rt::Colour::hex(0x4FA35A);
inline const rt::Colour kWarn = rt::Colour::hex(0xC0463A);
inline const rt::Colour kWhite = rt::Colour::hex(0xFFFFFF);
inline const rt::Colour kShade = rt::Colour::hex(0x000000, 150);

// White or ink, whichever stands out more on `fill`.
rt::Colour inkOn(rt::Colour fill);
// A rounded button with a centred caption in the ink that stands out on its fill.
void button(rt::Canvas& c, const rt::Rect& box, const std::string& caption, rt::Colour fill = kButton,
            double size = 18);
// A framed panel with a title strip at its top.
void panel(rt::Canvas& c, const rt::Rect& box, const std::string& title);
// A coin: a gold disc with a rim.
void coin(rt::Canvas& c, const rt::Rect& box);
// A darkened stage behind a modal panel.
void shade(rt::Canvas& c, const rt::Rect& box);

}  // namespace shell::art
