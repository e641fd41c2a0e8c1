/*
 * Draws the test's stage into an offscreen canvas and lets a test measure the pixels. A test calls
 * shoot first; the pixel helpers then read that canvas, so they see the last shot and not later
 * changes on the stage.
 */
#pragma once
// Screenshots of kinds on the fake level: the stage rendered offscreen and written to
// build/screenshots/kinds for a person to look at, and counts of pixels in regions for the checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/art.h"
#include "runtime/canvas.h"
#include "runtime/headless/offscreen_canvas.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {

// Compares channel by channel with the limit included: at tolerance 24, red 100 matches 124 but
// not 125.
inline bool near(rt::Colour a, rt::Colour b, int tolerance = 24) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class KindsScreenshotTest : public KindsTest {
 protected:
  // Renders the stage and writes build/screenshots/kinds/NAME.png.
  void shoot(const std::string& name) {
    canvas.clear(rt::Colour::hex(rt::kStageBackground));
    rt::renderTree(stage(), canvas);
    const auto folder = std::filesystem::path(ESCAPE_BINARY).parent_path() / "screenshots" / "kinds";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(canvas.savePng(folder / (name + ".png")));
  }
  int count(const rt::Rect& r, unsigned rgb, int tolerance = 24) { return count(r, rt::Colour::hex(rgb), tolerance); }
  // Both edges are cut to whole pixels and the far one is left out: x 10.6 with width 5 covers
  // columns 10 to 14.
  int count(const rt::Rect& r, rt::Colour colour, int tolerance = 24) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        n += near(canvas.pixel(x, y), colour, tolerance);
    return n;
  }
  // A pixel is dark when its channels sum to less than 200: 60, 60, 60 counts, 70, 70, 70 does
  // not.
  int dark(const rt::Rect& r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        const rt::Colour c = canvas.pixel(x, y);
        n += c.r + c.g + c.b < 200;
      }
    return n;
  }
  int brightness(int x, int y) {
    const rt::Colour c = canvas.pixel(x, y);
    return c.r + c.g + c.b;
  }
  static rt::Rect bounds(const rt::Clip& c) { return c.stageBounds(); }
  // An inset above half the size gives a negative size, for which the counts return 0.
  static rt::Rect inner(const rt::Rect& r, double inset) {
    return {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
  }

  rt::OffscreenCanvas canvas;
};

}  // namespace engine::test
