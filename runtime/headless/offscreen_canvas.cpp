#include "runtime/headless/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/log.h"
#include "runtime/shared_library.h"

namespace rt {

namespace detail {
OffscreenTarget::OffscreenTarget(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("offscreen canvas needs a positive size");
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    const std::string why = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    throw std::runtime_error("cannot create the offscreen renderer: " + why);
  }
}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
}  // namespace detail

OffscreenCanvas::OffscreenCanvas(int width, int height, FontFiles fonts)
    : detail::OffscreenTarget(width, height),
      SurfaceCanvas(renderer, [target = surface] { return target; }, std::move(fonts)) {}

int OffscreenCanvas::width() const { return surface->w; }
int OffscreenCanvas::height() const { return surface->h; }

Colour OffscreenCanvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 255};
  drawHeldBack();
  SDL_RenderFlush(renderer);  // drawing is batched: finish it before reading
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(surface);
  Colour c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::vector<Colour> OffscreenCanvas::pixels(int x, int y, int w, int h) {
  std::vector<Colour> out(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)), Colour{0, 0, 0, 255});
  if (out.empty()) return out;
  drawHeldBack();
  SDL_RenderFlush(renderer);
  SDL_LockSurface(surface);
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= surface->h) continue;
    const auto* line = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       sy * surface->pitch);
    for (int col = 0; col < w; ++col) {
      const int sx = x + col;
      if (sx < 0 || sx >= surface->w) continue;
      Colour& c = out[static_cast<std::size_t>(row * w + col)];
      SDL_GetRGBA(line[sx], surface->format, &c.r, &c.g, &c.b, &c.a);
    }
  }
  SDL_UnlockSurface(surface);
  return out;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) {
  drawHeldBack();
  SDL_RenderFlush(renderer);
  // The image library is opened on the first screenshot, not when the program starts: a player's
  // start-up never needs it. Only the function's type comes from the header.
  static const SharedLibrary images = SharedLibrary::open({kImageLibrary});
  static const auto save = images.symbol<decltype(IMG_SavePNG)>("IMG_SavePNG");
  if (!save) {
    Log::line("cannot write screenshot " + file.string() + ": no image library (" +
              (images ? std::string("it lacks IMG_SavePNG") : images.why()) + ")");
    return false;
  }
  if (save(surface, file.c_str()) != 0) {
    Log::line("cannot write screenshot " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace rt
