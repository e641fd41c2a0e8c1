#pragma once
// The engine's simple art: boxes, captions and panels drawn with the canvas primitives, so that
// every clip of a level can be read from the screen alone.
#include <string>

#include "engine/item_look.h"
#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace engine::art {

inline const rt::Colour kInk = rt::Colour::hex(0x202020);
inline const rt::Colour kPaper = rt::Colour::hex(0xF4EFE3);
inline const rt::Colour kButton = rt::Colour::hex(0x3A6EA5);
inline const rt::Colour kButtonText = rt::Colour::hex(0xFFFFFF);
inline const rt::Colour kPanel = rt::Colour::hex(0xFFFBEF);
inline const rt::Colour kShade = rt::Colour::hex(0x000000, 150);
inline const rt::Colour kWood = rt::Colour::hex(0x8B5A2B);
inline const rt::Colour kOpen = rt::Colour::hex(0x5E8C4A);
inline const rt::Colour kItem = rt::Colour::hex(0xE8C547);
inline const rt::Colour kSlot = rt::Colour::hex(0x4A4A4A);
inline const rt::Colour kGold = rt::Colour::hex(0xF2B900);
inline const rt::Colour kDim = rt::Colour::hex(0x6E6E6E);  // a switched-off button

// The smallest text a player reads on the stage.
inline constexpr double kSmallestText = 11;

// What a thing says of itself in a state, without a tag on its name: "Open door" for "Door",
// "Empty cabinet" for "Cabinet" (the state's word, then the name with a small first letter).
std::string inState(const std::string& state, const std::string& name);

// A rounded button with a centred caption.
void button(rt::Canvas& c, const rt::Rect& box, const std::string& caption,
            rt::Colour fill = kButton, rt::Colour ink = kButtonText);
// Darkens the level's area (below the top bar, left of the inventory column, above the bottom
// row) behind a panel that `panel` draws over a place, in its local coordinates: what the panel
// half covers reads as set apart, not as cut.
void shadeBehind(rt::Canvas& c, const rt::Clip& panel);
// A framed panel with a title along its top.
void panel(rt::Canvas& c, const rt::Rect& box, const std::string& title);
// A caption inside a box.
void label(rt::Canvas& c, const rt::Rect& box, const std::string& text, double size = 16,
           rt::Colour ink = kInk, bool bold = false);
// An item as the player sees it: a tag with its name (kept above the bottom `keepClear` pixels,
// where a slot shows its count). With a look of a shape, the tag pictures what the item is
// above its name.
void item(rt::Canvas& c, const rt::Rect& box, const std::string& name, double keepClear = 0,
          const ItemLook& look = {});
// The largest size up to `size` at which bold `text` fits `box` as lines are broken: every word
// within the width and every line within the height. An estimate from the face's glyph widths,
// on the safe side; never below `smallest`.
double fitSize(const std::string& text, const rt::Rect& box, double size, double smallest = kSmallestText);
// The size up to `size` at which a control's caption fits its box with a margin all round, never
// below `smallest` (by default the smallest text, or `size` when that is smaller still).
double captionSize(const std::string& text, const rt::Rect& box, double size, double smallest = 0);
// The box a caption of `size` is laid into inside `box`, so its lines break where captionSize
// counted them.
rt::Rect captionBox(const rt::Rect& box, double size);

}  // namespace engine::art
