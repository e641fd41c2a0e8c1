#pragma once
// What a level draws, for its picture tests: the stage rendered on the offscreen canvas, the
// pixels inside a clip's box, and the picture kept as a PNG (also in ESCAPE_KEEP_PNG_DIR when set).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/headless/offscreen_canvas.h"

namespace levels::test {

struct Pictures {
  void render(const rt::Clip& stage) {
    canvas.clear(rt::Colour::hex(0x000000));
    rt::renderTree(stage, canvas);
  }
  rt::Colour at(rt::Point p) { return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
  // The pixels inside a clip's box that pass a test, on every other row and column.
  template <class Test>
  int count(const rt::Clip& clip, Test test) {
    rt::Rect r = clip.stageBounds();
    int n = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; y += 2)
      for (int x = static_cast<int>(r.x); x < r.x + r.w; x += 2) n += test(canvas.pixel(x, y));
    return n;
  }
  int ink(const rt::Clip& clip) {
    return count(clip, [](rt::Colour c) { return c.r + c.g + c.b < 200; });
  }
  int drawn(const rt::Clip& clip, rt::Colour wall) {
    return count(clip, [wall](rt::Colour c) { return c.r != wall.r || c.g != wall.g || c.b != wall.b; });
  }
  void keep(const std::filesystem::path& dir, const std::string& name) {
    canvas.savePng(dir / (name + ".png"));
    if (const char* extra = std::getenv("ESCAPE_KEEP_PNG_DIR")) canvas.savePng(std::filesystem::path(extra) / (name + ".png"));
  }
  rt::OffscreenCanvas canvas;
};

}  // namespace levels::test
