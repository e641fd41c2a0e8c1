// The window shows its first frame before the game's first loop turn has run (the turn's work
// waits until the frame is up): that frame must be the picture the turn leaves, on a first start
// and on a start over saves.
#include <gtest/gtest.h>

#include "../runtime/runtime_fixture.h"
#include "app/game_hooks.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/services.h"

namespace app {
namespace {

std::vector<rt::Colour> picture() {
  rt::OffscreenCanvas canvas;
  canvas.clear(rt::Colour::hex(rt::kStageBackground));
  rt::renderTree(rt::Runtime::current().stage(), canvas);
  return canvas.pixels(0, 0, canvas.width(), canvas.height());
}

bool same(const std::vector<rt::Colour>& a, const std::vector<rt::Colour>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return true;
}

TEST(FirstFrame, TheBootedShellLooksAsItsFirstTurnLeavesIt) {
  const auto dir = rt::test::freshTempDir("escape-first-frame");
  for (const char* start : {"first start", "start over saves"}) {
    SCOPED_TRACE(start);
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::fakes();
    o.dayOfMonth = 5;
    rt::Runtime runtime(std::move(o));
    LiveGameHooks hooks;
    ASSERT_EQ(hooks.boot(rt::BootTarget{true, 0}), "");
    const auto booted = picture();
    EXPECT_FALSE(same(booted, std::vector<rt::Colour>(booted.size(), booted.front()))) << "it shows something";
    runtime.advance(0);
    EXPECT_TRUE(same(booted, picture()));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app
