#pragma once
// What a level draws, for its picture tests: the stage rendered on the offscreen canvas, the
// pixels inside a clip's box, and the picture kept as a PNG (also in ESCAPE_KEEP_PNG_DIR when set).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"
#include "runtime/headless/offscreen_canvas.h"
#include "level_session.h"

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

// A level's places as a player sees them: each place shown on its own, drawn and kept as
// "<prefix>-<label>.png"; every clip it holds (but its backdrop and highlights) must be drawn, and
// every hint page must carry its writing inside the hint box.
struct PlacePictures : Pictures {
  // A spot of bare wall in every place: right under the title, left of everything else.
  static constexpr rt::Point kBackdropProbe{4, 100};

  void show(LevelSession& s, const std::string& label) {
    s.game().gotoAndStop(label);
    s.wait(100);
    ASSERT_EQ(s.label(), label);
    render(s.runtime().stage());
  }
  void expectEveryPlaceDrawn(LevelSession& s, const std::string& prefix) {
    for (const auto& [label, clips] : s.game().spec().places) {
      SCOPED_TRACE(label);
      show(s, label);
      keep(s.saveDir(), prefix + "-" + label);
      const rt::Colour wall = at(kBackdropProbe);
      for (const auto& p : clips) {
        rt::Clip* c = s.game().child(p.name);
        if (!c || !c->shownOnStage() || p.name == "backdrop" || c->kind() == "HotspotHighlight") continue;
        const rt::Rect box = c->stageBounds();
        EXPECT_GT(drawn(*c, wall), box.w * box.h / 4 / 40) << p.name << " is hardly drawn";
      }
    }
  }
  void expectEveryHintPageWritten(LevelSession& s, const std::string& prefix) {
    for (const auto& [label, text] : s.game().spec().hints) {
      SCOPED_TRACE(label);
      show(s, label);
      rt::Clip* box = s.game().child("hintbox");
      ASSERT_NE(box, nullptr);
      box->visible = true;
      box->gotoAndStop(label);
      render(s.runtime().stage());
      keep(s.saveDir(), prefix + "-hint-" + label);
      EXPECT_GT(ink(*box), 150) << "too little writing";
      box->visible = false;
    }
  }
};

}  // namespace levels::test
