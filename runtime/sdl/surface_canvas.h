#pragma once
// A canvas over SDL's software renderer that fills shapes and copies text into the target
// surface's pixels itself: SDL's own fill of narrow, unaligned boxes and its blended copies are
// slow. The target is an offscreen surface or a window's; a window's surface is replaced when the
// window is resized, so it is asked for again before each write. This header needs no SDL include.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/sdl/sdl_canvas.h"
#include "runtime/spans.h"

struct SDL_Surface;

namespace rt {

class SurfaceCanvas : public SdlCanvas {
 public:
  // `renderer` is a software renderer drawing on the surface `target` returns.
  SurfaceCanvas(SDL_Renderer* renderer, std::function<SDL_Surface*()> target, FontFiles fonts = {});

 protected:
  // The surface drawn on, when its pixels are 32-bit xRGB (alpha or padding in the top byte) and
  // can be written here; nullptr leaves all drawing to the renderer.
  SDL_Surface* writable() const;

  void fillSpans(const std::vector<Span>& spans, Colour c) override;
  // Text is copied straight into the surface too, blending as the renderer's copy does, but only
  // over the pixels the text covers.
  bool keepsTextPixels() const override { return true; }
  bool copyText(TextPixels& text, int x, int y) override;
  void drawHeldBack() override;
  void clearOutput(Colour c) override;

 private:
  struct Bounds {
    int left, top, right, bottom;
  };
  // The pixels drawing may touch: the renderer's clip inside the surface.
  Bounds drawable(const SDL_Surface* surface) const;
  void fillOpaque(SDL_Surface* surface, const Span& box, std::uint32_t pixel);

  SDL_Renderer* renderer_;
  std::function<SDL_Surface*()> target_;
  // The last opaque box filled (a clear, a wall) is held back until something else is drawn: what
  // the next opaque box covers of it is never filled, since that box overwrites it anyway.
  struct HeldBox {
    Span box;
    std::uint32_t pixel = 0;
  };
  std::optional<HeldBox> held_;
};

}  // namespace rt
