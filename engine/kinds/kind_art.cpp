/*
 * Drawing helpers that share one pattern: shape first, then text shrunk to fit its box. The size a
 * caller passes to a caption is therefore an upper limit.
 */
#include "engine/kinds/kind_art.h"

#include <algorithm>

#include "engine/art.h"

namespace engine::kind_art {

// The second `+ 8` and `% 8` are there because a remainder in C++ keeps the sign: kind 9 gives
// index 0 like kind 1, and kind 0 gives 7, not -1.
unsigned pieceColour(int kind) {
  static constexpr unsigned palette[] = {0xD08770, 0x88C0D0, 0xA3BE8C, 0xB48EAD,
                                         0xEBCB8B, 0xBF616A, 0x8FBCBB, 0x81A1C1};
  const int at = ((kind - 1) % 8 + 8) % 8;
  return palette[at];
}

void panel(rt::Canvas& c, const rt::Rect& r, unsigned fill) {
  c.fillRoundRect(r, 10, rt::Colour::hex(fill));
  c.strokeRoundRect(r, 10, rt::Colour::hex(kPanelEdge), 2);
}

void key(rt::Canvas& c, const rt::Rect& r, const std::string& text, unsigned fill, unsigned ink) {
  c.fillRoundRect(r, 6, rt::Colour::hex(fill));
  c.strokeRoundRect(r, 6, rt::Colour::hex(kKeyEdge), 2);
  // An empty text leaves just the face, for callers that write their own word on it.
  if (text.empty()) return;
  const double size = art::captionSize(text, r, fitSize(r, text.size()));
  c.text(text, art::captionBox(r, size), size, rt::Colour::hex(ink), rt::Align::Centre, true);
}

void caption(rt::Canvas& c, const rt::Rect& r, const std::string& text, double size, unsigned ink,
             bool bold) {
  const double fitted = art::captionSize(text, r, size);
  c.text(text, art::captionBox(r, fitted), fitted, rt::Colour::hex(ink), rt::Align::Centre, bold);
}

double captionSize(const std::string& text, const rt::Rect& r, double size) { return art::captionSize(text, r, size); }

void roundCaption(rt::Canvas& c, const rt::Rect& r, const std::string& text, double size, unsigned ink, bool bold) {
  // A centred box of 0.7 of the diameter just fits in a circle: on a 100 px face its corners lie
  // about 49.5 px from the centre.
  const rt::Rect held{r.x + r.w * 0.15, r.y + r.h * 0.15, r.w * 0.7, r.h * 0.7};
  const double fitted = art::captionSize(text, held, size);
  c.text(text, art::captionBox(held, fitted), fitted, rt::Colour::hex(ink), rt::Align::Centre, bold);
}

// Progress is clamped first, so the green part never outgrows the panel; at 0.25 a 200 px panel
// shows 50 px. The label waits for full progress.
void opened(rt::Canvas& c, const rt::Rect& r, const std::string& label, double progress) {
  progress = std::clamp(progress, 0.0, 1.0);
  panel(c, r);
  const rt::Rect shown{r.x, r.y, r.w * progress, r.h};
  if (shown.w > 0) c.fillRoundRect(shown, 10, rt::Colour::hex(kSolved));
  if (progress >= 1 && !label.empty())
    // A heading across the opened panel, not a control's label: written at its own size.
    c.text(label, {r.x, r.y + 6, r.w, std::min(40.0, r.h / 3)}, std::min(26.0, r.h / 6), rt::Colour::hex(kLightInk),
           rt::Align::Centre, true);
}

// The smaller limit wins: in a 100 by 40 box, 5 characters give 22 (height) and 10 give about 12
// (width). The floor keeps text readable, so a very long text can still overrun.
double fitSize(const rt::Rect& r, std::size_t chars) {
  const double byHeight = r.h * 0.55;
  const double byWidth = chars == 0 ? byHeight : (r.w - 8) * 1.3 / static_cast<double>(chars);
  return std::max(art::kSmallestText, std::min(byHeight, byWidth));
}

}  // namespace engine::kind_art
