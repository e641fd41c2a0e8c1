#include "runtime/sdl/window_renderer.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace rt {
namespace {

// Video drivers that show a window's surface themselves (X11 by shared memory, the dummy one not
// at all), not through a GL texture that would bring back the GL stack the software renderer saves.
bool showsSurfaceWithoutGl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A GPU's driver shows itself as a device node: DRM's, or NVIDIA's own. Elsewhere (a phone, another
// system) SDL's accelerated renderer is taken to be one.
bool mayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidiactl", ignored);
#else
  return true;
#endif
}

// True for a GL renderer whose rasteriser is Mesa's software one.
bool rasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
      std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast"));
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

WindowRenderer openWindowRenderer(SDL_Window* window) {
  // The software renderer is taken first only where its surface is shown without GL: elsewhere
  // it would be shown through a GL texture, no cheaper than GL itself.
  const bool plainSurface = showsSurfaceWithoutGl();
  if (plainSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool forced = chosen && *chosen;
  SDL_Renderer* renderer = nullptr;
  if (forced || !plainSurface || mayHaveGpu()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !forced && plainSurface && rasterisesInSoftware(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return {renderer, renderer && isSoftware(renderer)};
}

}  // namespace rt
