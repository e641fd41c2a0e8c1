// What the engine draws: the start screen, a scene with a filled slot, an open container and the
// level-complete panel show on the offscreen canvas where they stand; an item's look stays on its tag.
#include "engine_fixture.h"

#include <cstdlib>

#include "engine/art.h"
#include "runtime/headless/layout_check.h"
#include "runtime/headless/offscreen_canvas.h"

namespace engine::test {
namespace {

using Art = EngineTest;

bool painted(rt::OffscreenCanvas& c, rt::Point p, rt::Colour background) {
  rt::Colour got = c.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  return got.r != background.r || got.g != background.g || got.b != background.b;
}

TEST_F(Art, EveryPartOfPlayIsDrawnWhereItStands) {
  rt::OffscreenCanvas canvas;
  const rt::Colour bg = rt::Colour::hex(0x101010);
  auto render = [&] {
    canvas.clear(bg);
    rt::renderTree(runtime->stage(), canvas);
  };
  start();
  take("object2");
  render();
  EXPECT_TRUE(painted(canvas, centre(slot(1)), bg)) << "the slot with its item";
  EXPECT_TRUE(painted(canvas, centre(at("zoom3")), bg)) << "a view button";
  EXPECT_TRUE(painted(canvas, centre(at("zm1")), bg)) << "the door";
  tap("zoom1");
  tap("open1.mc");
  wait(500);
  render();
  EXPECT_TRUE(painted(canvas, centre(at("open1")), bg)) << "the open chest";
  game().setFlag("puzzlesolved1");
  game().gotoAndStop("main2");
  wait(1000);
  render();
  EXPECT_TRUE(painted(canvas, centre(at("great.con")), bg)) << "the complete panel's button";
  EXPECT_TRUE(canvas.savePng(dir / "engine.png"));
  if (const char* keep = std::getenv("ESCAPE_KEEP_PNG")) canvas.savePng(keep);
}

// Every shape a level may declare for an item, with a code on it (two lines on a sheet, a short one
// on a thing), drawn on tags of a slot's size and others: it stays on its tag, its writing fits,
// and its colour shows.
TEST(ItemLooks, EveryShapeStaysOnItsTagAndItsWritingFits) {
  using Shape = ItemLook::Shape;
  const rt::Colour bg = rt::Colour::hex(0x101010), teal = rt::Colour::hex(0x8FD6CC);
  for (int k = 0; k <= static_cast<int>(Shape::Block); ++k) {
    const auto shape = static_cast<Shape>(k);
    const bool sheet = shape == Shape::Tag || shape == Shape::Note || shape == Shape::Box || shape == Shape::Piece;
    const ItemLook look{shape, sheet ? "4653\n28" : "46", 0x8FD6CC};
    for (const rt::Rect box : {rt::Rect{100, 100, 72, 72}, rt::Rect{100, 100, 120, 90}, rt::Rect{100, 100, 96, 56}}) {
      SCOPED_TRACE("shape " + std::to_string(k) + " on a tag of " + std::to_string(static_cast<int>(box.w)) + "x" +
                   std::to_string(static_cast<int>(box.h)));
      rt::LayoutCanvas canvas;
      canvas.clear(bg);
      art::item(canvas, box, "Clue piece", 0, look);
      for (const std::string& fault : canvas.faults()) ADD_FAILURE() << fault;
      int outside = 0, tinted = 0;
      for (int y = 90; y < 200; ++y)
        for (int x = 90; x < 230; ++x) {
          const rt::Colour p = canvas.pixel(x, y);
          const bool on = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
          if (!on && (p.r != bg.r || p.g != bg.g || p.b != bg.b)) ++outside;
          if (on && p.r == teal.r && p.g == teal.g && p.b == teal.b) ++tinted;
        }
      EXPECT_EQ(outside, 0) << "pixels drawn off the tag";
      EXPECT_GT(tinted, 20) << "its colour hardly shows";
    }
  }
}

}  // namespace
}  // namespace engine::test
