// The floor for start-up: a bare SDL window opened as the game's window is (same flags, same
// renderer choice, `rt::openWindowRenderer`), one cleared frame shown and said so, then closed.
// It links SDL alone. With --draw the frame also holds what every frame of the game holds, one
// blended fill and one blended texture copy: the floor for memory, since a GL stack that
// rasterises in software compiles its shaders (and pages in its compiler) on the first draw,
// which a clear never makes.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstring>

#include "runtime/sdl/window_renderer.h"

int main(int argc, char** argv) {
  const bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
  SDL_SetMainReady();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 2;
  SDL_Renderer* renderer = rt::openWindowRenderer(window).renderer;
  if (!renderer) return 2;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (draw) {
    const SDL_Rect box{10, 10, 100, 40};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 200, 120, 40, 128);
    SDL_RenderFillRect(renderer, &box);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      const SDL_Rect at{10, 60, box.w, box.h};
      SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
  }
  SDL_RenderPresent(renderer);
  SDL_Log("first frame shown");  // stderr, as the game's log says it with --verbose
  SDL_DestroyRenderer(renderer);  // and the texture with it
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}
