#pragma once
// The shared look of the puzzle and display kinds, beside the engine's own art module: a few
// colours and the shapes they are built from (panels, keys, tiles, captions). Simple on purpose:
// every state must read at a glance.
#include <string>

#include "runtime/canvas.h"

namespace engine::kind_art {

// Colours (0xRRGGBB).
constexpr unsigned kPanel = 0x3B4252;      // puzzle faces
constexpr unsigned kPanelEdge = 0x1E222A;
constexpr unsigned kKey = 0xE5E9F0;        // dials, keys, tiles
constexpr unsigned kKeyEdge = 0x4C566A;
constexpr unsigned kInk = 0x20242C;        // text on light shapes
constexpr unsigned kLightInk = 0xF0F0F0;   // text on dark shapes
constexpr unsigned kDimInk = 0xA7B0C0;     // small quiet marks on dark shapes (still readable)
constexpr unsigned kSolved = 0x2E7D32;     // an opened lock
constexpr unsigned kWell = 0x262A33;       // holes, empty spots
constexpr unsigned kAccent = 0xEBCB8B;     // skip buttons, highlights
constexpr unsigned kLink = 0x5E81AC;       // buttons that open pages
constexpr unsigned kFlash = 0xFF8F00;      // a hotspot's flash
constexpr unsigned kSelected = 0xFFFFFF;   // the outline of a selected tile

// The colour of a piece kind (1-based); kinds repeat after eight.
unsigned pieceColour(int kind);

void panel(rt::Canvas& c, const rt::Rect& r, unsigned fill = kPanel);
// A light rounded key with a centred caption.
void key(rt::Canvas& c, const rt::Rect& r, const std::string& caption, unsigned fill = kKey,
         unsigned ink = kInk);
// The size up to `size` at which a control's caption fits `r` with a margin all round.
double captionSize(const std::string& text, const rt::Rect& r, double size);
// A caption on a round face (a lamp, a socket, a round button): fitted, with a margin, into the
// box the circle holds.
void roundCaption(rt::Canvas& c, const rt::Rect& r, const std::string& text, double size, unsigned ink = kInk,
                  bool bold = true);
void caption(rt::Canvas& c, const rt::Rect& r, const std::string& text, double size,
             unsigned ink = kLightInk, bool bold = false);
// The opened look of a puzzle: a green panel with a label, drawn over `progress` (0..1) of the
// box while an opening animation runs.
void opened(rt::Canvas& c, const rt::Rect& r, const std::string& label, double progress = 1);

// A font size that fits one line of `chars` characters in a box of this size.
double fitSize(const rt::Rect& r, std::size_t chars);

}  // namespace engine::kind_art
