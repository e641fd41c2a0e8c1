// What the engine draws: the start screen, a scene with a filled slot, an open container and the
// level-complete panel show on the offscreen canvas where they stand.
#include "engine_fixture.h"

#include <cstdlib>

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

}  // namespace
}  // namespace engine::test
