#include "runtime/sdl/surface_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "runtime/spans.h"

namespace rt {
namespace {
// t / 255 rounded, for t up to 255 * 255, without a division.
inline Uint32 div255(Uint32 t) {
  t += 128;
  return (t + (t >> 8)) >> 8;
}

// A row of one opaque colour. The C library's wide-character fill is the vectorised store of
// 32-bit words the compiler does not make of a plain loop at -O2; a short row (the side of a
// ring, a line) is cheaper stored pixel by pixel than through a call.
static_assert(sizeof(wchar_t) == sizeof(Uint32));
constexpr int kShortRow = 16;
inline void fillRow(Uint32* row, int count, Uint32 pixel) {
  if (count < kShortRow) {
    for (int i = 0; i < count; ++i) row[i] = pixel;
    return;
  }
  std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), static_cast<std::size_t>(count));
}

// How many of the `count` pixels from `row` on are `pixel`, eight at a time while they all are.
inline int leadingRun(const Uint32* row, int count, Uint32 pixel) {
  const std::uint64_t two = pixel | static_cast<std::uint64_t>(pixel) << 32;
  int n = 0;
  for (; n + 8 <= count; n += 8) {
    std::uint64_t w[4];
    std::memcpy(w, row + n, sizeof w);
    if (((w[0] ^ two) | (w[1] ^ two) | (w[2] ^ two) | (w[3] ^ two)) != 0) break;
  }
  while (n < count && row[n] == pixel) ++n;
  return n;
}
}  // namespace

SurfaceCanvas::SurfaceCanvas(SDL_Renderer* renderer, std::function<SDL_Surface*()> target, FontFiles fonts)
    : SdlCanvas(renderer, std::move(fonts)), renderer_(renderer), target_(std::move(target)) {}

SDL_Surface* SurfaceCanvas::writable() const {
  SDL_Surface* surface = target_();
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return nullptr;
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

void SurfaceCanvas::clearOutput(Colour c) {
  const SDL_Surface* surface = writable();
  if (!surface) return SdlCanvas::clearOutput(c);
  fillSpans({Span{0, 0, surface->w, surface->h}}, Colour{c.r, c.g, c.b, 255});
}

SurfaceCanvas::Bounds SurfaceCanvas::drawable(const SDL_Surface* surface) const {
  SDL_Rect clip{0, 0, surface->w, surface->h};
  SDL_RenderGetClipRect(renderer_, &clip);
  if (SDL_RectEmpty(&clip)) clip = {0, 0, surface->w, surface->h};
  return {std::max(clip.x, 0), std::max(clip.y, 0), std::min(clip.x + clip.w, surface->w),
          std::min(clip.y + clip.h, surface->h)};
}

namespace {
// The part of `box` inside `at` (empty: w or h of 0 or less).
Span clipped(const Span& box, int left, int top, int right, int bottom) {
  const int x0 = std::max(box.x, left), x1 = std::min(box.x + box.w, right);
  const int y0 = std::max(box.y, top), y1 = std::min(box.y + box.h, bottom);
  return {x0, y0, x1 - x0, y1 - y0};
}
bool isEmpty(const Span& s) { return s.w <= 0 || s.h <= 0; }

// A box of one opaque colour, inside the surface.
void fillBox(SDL_Surface* surface, const Span& box, Uint32 pixel) {
  const int pitch = surface->pitch;
  auto* at = static_cast<std::uint8_t*>(surface->pixels) + box.y * pitch + box.x * 4;
  for (int y = 0; y < box.h; ++y, at += pitch) fillRow(reinterpret_cast<Uint32*>(at), box.w, pixel);
}
}  // namespace

void SurfaceCanvas::fillOpaque(SDL_Surface* surface, const Span& box, Uint32 pixel) {
  if (!isEmpty(box)) fillBox(surface, box, pixel);
}

void SurfaceCanvas::drawHeldBack() {
  if (!held_) return;
  const HeldBox held = *held_;
  held_.reset();
  if (SDL_Surface* surface = writable()) fillOpaque(surface, held.box, held.pixel);
}

void SurfaceCanvas::fillSpans(const std::vector<Span>& spans, Colour c) {
  if (spans.empty() || c.a == 0) return;
  SDL_Surface* surface = writable();
  if (!surface) return SdlCanvas::fillSpans(spans, c);
  SDL_RenderFlush(renderer_);  // what is queued goes first, keeping the drawing order
  const Bounds at = drawable(surface);
  if (c.a == 255 && spans.size() == 1) {
    const Span box = clipped(spans.front(), at.left, at.top, at.right, at.bottom);
    if (isEmpty(box)) return;
    if (held_) {
      // Only what the new box leaves of the held one is filled: the bands above and below it,
      // and the pieces beside it.
      const Span& h = held_->box;
      const int bottom = box.y + box.h, right = box.x + box.w;
      fillOpaque(surface, clipped(h, h.x, h.y, h.x + h.w, box.y), held_->pixel);
      fillOpaque(surface, clipped(h, h.x, bottom, h.x + h.w, h.y + h.h), held_->pixel);
      fillOpaque(surface, clipped(h, h.x, box.y, box.x, bottom), held_->pixel);
      fillOpaque(surface, clipped(h, right, box.y, h.x + h.w, bottom), held_->pixel);
    }
    held_ = HeldBox{box, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255)};
    return;
  }
  drawHeldBack();

  if (c.a == 255) {
    const Uint32 solid = SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255);
    for (const Span& s : spans) {
      const Span box = clipped(s, at.left, at.top, at.right, at.bottom);
      if (!isEmpty(box)) fillBox(surface, box, solid);
    }
    return;
  }
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  // Source-over blending in 8 bits, the same rule the renderer's blend mode uses.
  const Uint32 a = c.a, keep = 255 - c.a;
  const Uint32 sr = c.r * a, sg = c.g * a, sb = c.b * a;
  // A translucent shape mostly lies over runs of one colour: each new colour under it is
  // blended once.
  Uint32 under = 0, blended = 0xFF000000u | (div255(sr) << 16) | (div255(sg) << 8) | div255(sb);
  for (const Span& s : spans) {
    const int x0 = std::max(s.x, at.left), x1 = std::min(s.x + s.w, at.right);
    const int y0 = std::max(s.y, at.top), y1 = std::min(s.y + s.h, at.bottom);
    if (x0 >= x1) continue;
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<Uint32*>(base + y * surface->pitch) + x0;
      for (int x = x0; x < x1;) {
        const Uint32 d = row[x - x0];
        if (d != under) {
          under = d;
          const Uint32 r = div255(sr + ((d >> 16) & 0xFF) * keep);
          const Uint32 g = div255(sg + ((d >> 8) & 0xFF) * keep);
          const Uint32 b = div255(sb + (d & 0xFF) * keep);
          blended = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
        const int run = leadingRun(row + (x - x0), x1 - x, under);
        fillRow(row + (x - x0), run, blended);
        x += run;
      }
    }
  }
}

namespace {
// The four channels of a pixel in the four 16-bit lanes of a word, and back.
inline std::uint64_t lanes(Uint32 p) {
  std::uint64_t x = p;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  return (x | x << 8) & 0x00FF00FF00FF00FFull;
}
inline Uint32 packed(std::uint64_t x) {
  x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
  return static_cast<Uint32>(x | x >> 16);
}

// A text pixel over a target pixel as the renderer's copy blends them, alpha included: each
// channel is (source * alpha >> 8) + (target * (255 - alpha) >> 8), the alpha channel's source
// weighed by 255. No lane overflows: a product is below 2^16 and a sum below 255.
inline Uint32 overText(Uint32 s, Uint32 d) {
  constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull, kColours = 0x0000FFFFFFFFFFFFull;
  const Uint32 a = s >> 24, keep = 255 - a;
  std::uint64_t from = (lanes(s) * a >> 8) & kLow;
  from = (from & kColours) | static_cast<std::uint64_t>((a * 255) >> 8) << 48;
  return packed(from + ((lanes(d) * keep >> 8) & kLow));
}
}  // namespace

namespace {
// A text pixel over a target pixel: a covered pixel blends, an uncovered one leaves the target.
inline Uint32 textOver(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  return a == 0 ? d : a == 255 ? s : overText(s, d);
}
}  // namespace

bool SurfaceCanvas::copyText(TextPixels& text, int x, int y) {
  SDL_Surface* surface = writable();
  if (!surface) return false;
  drawHeldBack();
  SDL_RenderFlush(renderer_);
  const Bounds at = drawable(surface);
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  auto rowAt = [&](const TextPixels::Run& run, int x0) {
    return reinterpret_cast<Uint32*>(base + (y + run.y) * surface->pitch) + x0;
  };
  const bool whole = x >= at.left && y >= at.top && x + text.w <= at.right && y + text.h <= at.bottom;
  // Does the whole text stand on the colour it was last blended over? Then that blend is copied.
  bool onUnder = whole && !text.over.empty();
  for (std::size_t i = 0; onUnder && i < text.runs.size(); ++i) {
    const Uint32* row = rowAt(text.runs[i], x + text.runs[i].x);
    onUnder = std::all_of(row, row + text.runs[i].n, [&](Uint32 d) { return d == text.under; });
  }
  // Else it is blended pixel by pixel, and over a plain colour seen for the first time its blend
  // is kept.
  bool plain = whole && !onUnder && !text.runs.empty();
  const Uint32 colour = plain ? *rowAt(text.runs.front(), x + text.runs.front().x) : 0;
  for (const TextPixels::Run& run : text.runs) {
    const int ty = y + run.y;
    if (ty < at.top || ty >= at.bottom) continue;
    const int x0 = std::max(x + run.x, at.left), x1 = std::min(x + run.x + run.n, at.right);
    if (x0 >= x1) continue;
    const std::size_t first = run.first + static_cast<std::size_t>(x0 - x - run.x);
    Uint32* row = rowAt(run, x0);
    if (onUnder) {
      std::copy(text.over.data() + first, text.over.data() + first + (x1 - x0), row);
      continue;
    }
    const Uint32* from = text.pixels.data() + first;
    for (int k = 0; k < x1 - x0; ++k) {
      plain = plain && row[k] == colour;
      row[k] = textOver(from[k], row[k]);
    }
  }
  if (plain) {
    text.under = colour;
    text.over.resize(text.pixels.size());
    for (std::size_t k = 0; k < text.pixels.size(); ++k) text.over[k] = textOver(text.pixels[k], colour);
  }
  return true;
}

}  // namespace rt
