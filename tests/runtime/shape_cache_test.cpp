// The shape cache builds a shape's spans once for the same inputs, again for other inputs, and
// never holds more than its limit, the least recently drawn going first.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/shape_cache.h"

namespace rt::test {
namespace {

ShapeCache::Key box(double x, double h = 10, ShapeCache::Shape shape = ShapeCache::Shape::RoundRect) {
  return {shape, {x, 0, 20, h, 4, 0}};
}

// Spans that tell which build made them: one span a row, `h` rows at `x`.
auto rows(int& builds, int x, int h) {
  return [&builds, x, h](std::vector<Span>& out) {
    ++builds;
    out.clear();
    for (int y = 0; y < h; ++y) out.push_back({x, y, 20, 1});
  };
}

TEST(ShapeCache, TheSameInputsAreBuiltOnceAndOtherInputsAgain) {
  ShapeCache cache;
  int builds = 0;
  EXPECT_EQ(cache.spans(box(1), rows(builds, 1, 10)).size(), 10u);
  EXPECT_EQ(cache.spans(box(1), rows(builds, 1, 10)).front().x, 1);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(cache.spans(box(2), rows(builds, 2, 10)).front().x, 2) << "a moved box is another shape";
  EXPECT_EQ(cache.spans(box(1, 10, ShapeCache::Shape::RoundRing), rows(builds, 3, 10)).front().x, 3)
      << "a ring on the same box is another shape";
  EXPECT_EQ(cache.spans(box(-0.0), rows(builds, 4, 10)).front().x, 4);
  EXPECT_EQ(cache.spans(box(0.0), rows(builds, 5, 10)).front().x, 5) << "-0 and 0 are two keys";
  EXPECT_EQ(builds, 5);
  cache.spans(box(std::nan("")), rows(builds, 6, 10));
  cache.spans(box(std::nan("")), rows(builds, 6, 10));
  EXPECT_EQ(builds, 6) << "a NaN input finds itself";
}

TEST(ShapeCache, HoldsAtMostItsLimitDroppingTheLeastRecentlyDrawn) {
  ShapeCache cache;
  int builds = 0;
  const int tall = 1000;
  cache.spans(box(0, tall), rows(builds, 0, tall));
  for (int i = 1; i < 200; ++i) {
    cache.spans(box(i, tall), rows(builds, i, tall));
    cache.spans(box(0, tall), rows(builds, 0, tall));  // drawn every frame: kept
    EXPECT_LE(cache.heldSpans(), ShapeCache::kSpanLimit);
  }
  EXPECT_EQ(builds, 200);
  EXPECT_LT(cache.shapes(), 200u);
  cache.spans(box(1, tall), rows(builds, 1, tall));
  EXPECT_EQ(builds, 201) << "the oldest shape was dropped";
}

TEST(ShapeCache, AShapeLargerThanTheWholeCacheIsDrawnButNotHeld) {
  ShapeCache cache;
  int builds = 0;
  const int huge = static_cast<int>(ShapeCache::kSpanLimit) + 1;
  cache.spans(box(0), rows(builds, 0, 10));
  EXPECT_EQ(cache.spans(box(1, huge), rows(builds, 1, huge)).size(), static_cast<std::size_t>(huge));
  EXPECT_EQ(cache.shapes(), 1u);
  cache.spans(box(0), rows(builds, 0, 10));
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace rt::test
