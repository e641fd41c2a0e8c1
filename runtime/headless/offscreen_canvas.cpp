#include "runtime/headless/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "runtime/log.h"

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
    : detail::OffscreenTarget(width, height), SdlCanvas(renderer, std::move(fonts)) {}

int OffscreenCanvas::width() const { return surface->w; }
int OffscreenCanvas::height() const { return surface->h; }

Colour OffscreenCanvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 255};
  SDL_RenderFlush(renderer);  // drawing is batched: finish it before reading
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(surface);
  Colour c;
  SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) {
  SDL_RenderFlush(renderer);
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    Log::line("cannot write screenshot " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace rt
