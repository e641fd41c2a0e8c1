#pragma once
// An offscreen canvas: the stage drawn into memory by SDL's software renderer (no display and no
// video start-up needed). Default size is the stage's, 800 x 480; at any other size the stage
// keeps its proportions, with bars as in a window, drawn as the window draws on the software
// renderer. Writes PNG screenshots and reads single pixels for tests.
#include <filesystem>
#include <vector>

#include "runtime/sdl/surface_canvas.h"

struct SDL_Surface;

namespace rt {

namespace detail {
// Holds the target surface and its renderer; a base so they exist before the canvas and go after.
struct OffscreenTarget {
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};
}  // namespace detail

class OffscreenCanvas : private detail::OffscreenTarget, public SurfaceCanvas {
 public:
  explicit OffscreenCanvas(int width = 800, int height = 480, FontFiles fonts = {});

  int width() const;
  int height() const;
  // The colour at a device pixel (alpha is always opaque after a clear); black outside.
  Colour pixel(int x, int y);
  // The colours of a box of device pixels, row by row (black outside the canvas).
  std::vector<Colour> pixels(int x, int y, int w, int h);
  // Writes the frame as a PNG; false (with a log line) when it cannot be written, or when the
  // image library (opened on the first screenshot) is missing.
  bool savePng(const std::filesystem::path& file);
  static constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";
};

}  // namespace rt
