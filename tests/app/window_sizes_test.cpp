// The game keeps its stage's proportions at any window size: level select drawn at 1000 x 700
// (bars above and below) and at 1600 x 600 (bars at the sides) shows, at every stage point, what
// it shows at the stage's own 800 x 480, scaled by one factor; the bars stay black.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "../runtime/runtime_fixture.h"
#include "app/game_hooks.h"
#include "runtime/headless/offscreen_canvas.h"
#include "runtime/headless/script_runner.h"
#include "runtime/letterbox.h"
#include "runtime/services.h"

namespace app {
namespace {

struct SizeCase {
  const char* name;
  int width, height;
};

class WindowSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizes, LevelSelectKeepsItsProportions) {
  const auto dir = rt::test::freshTempDir("escape-window-sizes");
  {
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::fakes();
    o.dayOfMonth = 5;
    rt::Runtime runtime(std::move(o));
    LiveGameHooks hooks;
    std::ostringstream out;
    rt::ScriptRunner runner(hooks, out);
    ASSERT_EQ(runner.run("start shell\nsettle\nexpect screen level\n", "sizes"), rt::ScriptRunner::kPassed) << out.str();

    auto draw = [&](rt::OffscreenCanvas& canvas) {
      canvas.clear(rt::Colour::hex(rt::kStageBackground));
      rt::renderTree(runtime.stage(), canvas);
      canvas.flush();
    };
    rt::OffscreenCanvas own(800, 480), sized(GetParam().width, GetParam().height);
    draw(own);
    draw(sized);
    const rt::Letterbox box = rt::Letterbox::fit(GetParam().width, GetParam().height);
    int points = 0, differ = 0;
    for (int y = 4; y < 480; y += 8)
      for (int x = 4; x < 800; x += 8) {
        const rt::Point at = box.toOutput({x + 0.5, y + 0.5});
        const rt::Colour a = own.pixel(x, y), b = sized.pixel(int(at.x), int(at.y));
        ++points;
        if (std::abs(a.r - b.r) > 48 || std::abs(a.g - b.g) > 48 || std::abs(a.b - b.b) > 48) ++differ;
      }
    // Edges and text fall between pixels differently at another scale; the picture is the same.
    EXPECT_LT(differ, points / 20) << differ << " of " << points << " stage points differ";
    const rt::Rect stage = box.stageBox();
    auto black = [](rt::Colour c) { return c.r < 8 && c.g < 8 && c.b < 8; };
    if (stage.y > 1) {
      EXPECT_TRUE(black(sized.pixel(GetParam().width / 2, 0)));
      EXPECT_TRUE(black(sized.pixel(GetParam().width / 3, GetParam().height - 1)));
    }
    if (stage.x > 1) {
      EXPECT_TRUE(black(sized.pixel(0, GetParam().height / 2)));
      EXPECT_TRUE(black(sized.pixel(GetParam().width - 1, GetParam().height / 3)));
    }
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Shell, WindowSizes,
                         ::testing::Values(SizeCase{"TallerWindow", 1000, 700}, SizeCase{"WiderWindow", 1600, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
