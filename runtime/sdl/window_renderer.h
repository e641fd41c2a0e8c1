#pragma once
// The renderer a window draws with. Where there is no GPU, a GL renderer is a software rasteriser
// (llvmpipe, softpipe, swrast) that costs many times the CPU of SDL's software renderer per
// frame, and its GL stack and code generator tens of MiB. So where the window's surface is shown
// without GL (X11), a machine without a GPU's device node gets SDL's software renderer at once,
// and a GL renderer that turns out to rasterise in software is replaced by it. Elsewhere the
// accelerated renderer comes first, the software one if there is none. SDL_RENDER_DRIVER in the
// environment ("software", "opengl", ...) picks the renderer instead. Needs only SDL; this header
// needs no SDL include.
struct SDL_Renderer;
struct SDL_Window;

namespace rt {

struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;  // nullptr: none could be made (SDL_GetError says why)
  bool software = false;             // SDL's software renderer, drawing on the window's surface
};

WindowRenderer openWindowRenderer(SDL_Window* window);

}  // namespace rt
