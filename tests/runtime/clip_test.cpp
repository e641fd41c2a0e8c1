/*
 * Exercises number formatting and then the clip tree: lookup, coordinates, bounds, child order,
 * removal, visibility and owners. The tree tests build clips with the fixture's box() helper,
 * which takes a name, a rectangle and optionally a parent, and then read results back through the
 * clips. The returned pointers are kept in locals, so a clip can still be asked about after it has
 * left its parent.
 */
#include "runtime/clip.h"

#include "runtime_fixture.h"

namespace rt::test {
namespace {

TEST(FormatNumber, WholeNumbersHaveNoFraction) {
  // Negative zero is a case of its own, because plain printing of a double would give "-0". The
  // value 1e6 must come out in full digits, not in exponent form.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{25, "25"}, {0, "0"}, {-0.0, "0"}, {-3, "-3"}, {1500, "1500"}, {2.5, "2.5"},
               {0.125, "0.125"}, {1e6, "1000000"}};
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

class ClipTreeTest : public RuntimeTest {};

TEST_F(ClipTreeTest, LookupByNameDescendantAndDottedPath) {
  auto room = box("room", {0, 0, 800, 480});
  auto zm16 = box("zm16", {100, 100, 200, 200}, room.get());
  auto s1 = box("s1", {10, 10, 20, 20}, zm16.get());
  EXPECT_EQ(room->child("zm16"), zm16.get());
  EXPECT_EQ(room->child("s1"), nullptr) << "child() looks at direct children only";
  EXPECT_EQ(room->descendant("s1"), s1.get());
  EXPECT_EQ(room->find("zm16.s1"), s1.get());
  EXPECT_EQ(room->find("zm16.nothing"), nullptr);
  // An empty part between two dots matches nothing; it is not skipped to reach s1.
  EXPECT_EQ(room->find("zm16..s1"), nullptr);
  EXPECT_EQ(s1->path(), "room.zm16.s1");
}

TEST_F(ClipTreeTest, CoordinatesFollowPositionAndScale) {
  auto outer = box("outer", {100, 50, 100, 100});
  outer->scaleX = 2;
  outer->scaleY = 0.5;
  auto inner = box("inner", {10, 20, 10, 10}, outer.get());
  // The child's position is added first and the parent's scale applies to the sum: x is 100 + (10
  // + 5) * 2 = 130 and y is 50 + (20 + 4) * 0.5 = 62.
  Point p = inner->localToStage({5, 4});
  EXPECT_DOUBLE_EQ(p.x, 100 + (10 + 5) * 2);
  EXPECT_DOUBLE_EQ(p.y, 50 + (20 + 4) * 0.5);
  Point back = inner->stageToLocal(p);
  EXPECT_DOUBLE_EQ(back.x, 5);
  EXPECT_DOUBLE_EQ(back.y, 4);
  Rect b = inner->stageBounds();
  EXPECT_DOUBLE_EQ(b.x, 120);
  EXPECT_DOUBLE_EQ(b.w, 20);
  EXPECT_DOUBLE_EQ(b.h, 5);
}

TEST_F(ClipTreeTest, BoundsUniteVisibleChildrenAndDriveHitTests) {
  auto a = box("a", {0, 0, 10, 10});
  auto far = box("far", {100, 100, 10, 10}, a.get());
  auto b = box("b", {105, 105, 10, 10});
  // With far shown, a spans 0 to 110 on both axes and meets b, which starts at 105. With far
  // hidden, a shrinks to 0 to 10.
  EXPECT_TRUE(a->hitTestObject(*b)) << "a's bounds reach its child at 100,100";
  far->visible = false;
  EXPECT_FALSE(a->hitTestObject(*b));
  EXPECT_TRUE(a->hitTestPoint(5, 5));
  EXPECT_FALSE(a->hitTestPoint(50, 50));
}

TEST_F(ClipTreeTest, DepthOrderAndBringToFront) {
  auto p = box("p", {0, 0, 10, 10});
  auto one = box("one", {}, p.get());
  auto two = box("two", {}, p.get());
  auto three = box("three", {}, p.get());
  // The order goes from one, two, three to two, three, one; moving three to index 0 then gives
  // three, two, one.
  p->bringToFront(one.get());
  EXPECT_EQ(p->childIndex(one.get()), 2);
  EXPECT_EQ(p->childIndex(two.get()), 0);
  p->setChildIndex(three.get(), 0);
  EXPECT_EQ(p->children()[0].get(), three.get());
}

TEST_F(ClipTreeTest, RemovedChildStaysUsableDestroyedOneDoesNot) {
  auto p = box("p", {});
  auto kid = box("kid", {}, p.get());
  EXPECT_TRUE(p->removeChild(kid.get()));
  // Removing a clip that is no longer a child reports false and does no harm.
  EXPECT_FALSE(p->removeChild(kid.get()));
  EXPECT_FALSE(kid->destroyed());
  p->addChild(kid);
  kid->removeAndDestroy();
  EXPECT_TRUE(kid->destroyed());
  EXPECT_EQ(p->numChildren(), 0);
}

TEST_F(ClipTreeTest, ShownOnStageNeedsEveryAncestorVisible) {
  auto p = box("p", {});
  auto kid = box("kid", {}, p.get());
  EXPECT_TRUE(kid->shownOnStage());
  p->visible = false;
  EXPECT_FALSE(kid->shownOnStage());
  p->visible = true;
  p->removeChild(kid.get());
  EXPECT_FALSE(kid->shownOnStage());
}

TEST_F(ClipTreeTest, OwnerIsInheritedWhenAdded) {
  auto module = std::make_shared<Clip>();
  module->setOwner(7);
  auto kid = std::make_shared<Clip>();
  // The owner must be set on the module before this call, since kid takes it over on being added,
  // even though the module is not on the stage yet.
  module->addChild(kid);
  EXPECT_EQ(kid->owner(), 7u);
  stage().addChild(module);
  auto shellClip = box("shellClip", {});
  EXPECT_EQ(shellClip->owner(), kShellOwner);
}

}  // namespace
}  // namespace rt::test
