/*
 * Tests tweens that move a clip's properties to target values as the scheduler advances, then call
 * back. They check the path at half time, the exact end, and that a finished or dropped tween
 * leaves nothing active.
 */
#include "runtime/tween.h"

#include "runtime_fixture.h"

namespace rt::test {
namespace {

class TweenTest : public RuntimeTest {};

TEST_F(TweenTest, MovesToTargetsWithEaseOutAndCallsBackOnce) {
  auto strip = box("strip", {0, 0, 10, 10});
  int calls = 0;
  int page = 0;
  Tween::to(*strip, 500, {{TweenProp::X, -604}, {TweenProp::Alpha, 0}}, [&, target = 2] {
    ++calls;
    page = target;
  });
  scheduler().advance(250);
  // Ease-out: past the halfway point at half time.
  EXPECT_LT(strip->x, -604 * 0.5);
  EXPECT_GT(strip->x, -604);
  scheduler().advance(250);
  EXPECT_DOUBLE_EQ(strip->x, -604);
  EXPECT_DOUBLE_EQ(strip->alpha, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(page, 2);
  scheduler().advance(1000);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tween::active(), 0u);
}

TEST_F(TweenTest, DestroyedClipDropsItsTweenAndCallback) {
  auto item = box("item", {0, 0, 10, 10});
  bool called = false;
  Tween::to(*item, 500, {{TweenProp::Y, 400}}, [&] { called = true; });
  scheduler().advance(100);
  // Destroyed at 100 of 500 ms, so the callback is still pending and must be dropped, not called
  // early.
  item->removeAndDestroy();
  scheduler().advance(1000);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tween::active(), 0u);
}

TEST_F(TweenTest, EasingEndsAtItsEnds) {
  // Exact ends matter: any error at 1 would leave a clip beside its target.
  EXPECT_DOUBLE_EQ(easeOut(0), 0);
  EXPECT_DOUBLE_EQ(easeOut(1), 1);
  EXPECT_GT(easeOut(0.5), 0.5);
}

}  // namespace
}  // namespace rt::test
