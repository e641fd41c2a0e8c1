/*
 * Drives a stage of nested clips with pointer and key input and checks which clip is hit, which
 * listeners run and in what order. Most tests lay out named boxes, feed in presses, moves or taps,
 * and compare the result with a clip, a counter or the shared trace. A trace entry joins the label
 * of the listening clip with the name of the event's target, so bubbling shows as a changing label
 * beside a constant target.
 */
#include <string>
#include <vector>

#include "runtime/stage.h"
#include "runtime_fixture.h"

namespace rt::test {
namespace {

class StageTest : public RuntimeTest {
 protected:
  // The listener is registered under the fixed name "record", and names are keyed per clip and
  // event type, so record at most once for each such pair in a test.
  void record(Clip& c, PointerType type, const std::string& label) {
    c.on(type, "record", [this, label](PointerEvent& e) {
      trace.push_back(label + ":" + (e.target ? e.target->name() : "?"));
    });
  }
  std::vector<std::string> trace;
};

// Which clip a press at (15, 15) reaches, for switches on a parent with one child over the point.
TEST_F(StageTest, TargetIsInnermostClipThatTakesInput) {
  // The child covers 10 to 20 on both axes and the parent only 0 to 10, so (15, 15) is outside the
  // parent's own box. The parent can still be the target there because a visible child's area
  // counts as part of it, even when that child is disabled; hiding the child takes the area away.
  struct Case {
    const char* what;
    bool parentVisible, childVisible, parentEnabled, childEnabled, parentChildren;
    const char* expected;  // name of the target; "stage" when nothing takes it
  } cases[] = {
      {"child wins", true, true, true, true, true, "child"},
      {"child disabled: parent takes it", true, true, true, false, true, "parent"},
      {"children switched off", true, true, true, true, false, "parent"},
      {"both disabled", true, true, false, false, true, "stage"},
      {"parent locked (input lock)", true, true, false, true, false, "stage"},
      {"child hidden, point outside parent box", true, false, true, true, true, "stage"},
      {"parent hidden", false, true, true, true, true, "stage"},
  };
  for (const auto& c : cases) {
    // Boxes from the previous case would otherwise stay on the stage and could take the hit.
    stage().removeChildren();
    auto parent = box("parent", {0, 0, 10, 10});
    auto kid = box("child", {10, 10, 10, 10}, parent.get());
    parent->visible = c.parentVisible;
    kid->visible = c.childVisible;
    parent->mouseEnabled = c.parentEnabled;
    kid->mouseEnabled = c.childEnabled;
    parent->mouseChildren = c.parentChildren;
    Clip* t = stage().hitTarget(15, 15);
    // hitTarget returns null when no clip takes the point, which the table writes as "stage".
    EXPECT_EQ(t ? t->name() : std::string("stage"), c.expected) << c.what;
  }
}

TEST_F(StageTest, AClipThatTakesNoInputLetsTheClipBelowHaveTheTap) {
  auto room = box("room", {0, 0, 100, 100});
  auto button = box("zoom3", {10, 10, 30, 30}, room.get());
  auto highlight = box("zom3", {5, 5, 40, 40}, room.get());
  // The highlight was added last and lies over the button, so (20, 20) would reach it first if it
  // took input. The point (7, 7) is inside the highlight but outside the button, and falls through
  // to the room.
  highlight->mouseEnabled = false;
  EXPECT_EQ(stage().hitTarget(20, 20), button.get());
  EXPECT_EQ(stage().hitTarget(7, 7), room.get()) << "outside the button the room takes it";
  room->mouseEnabled = false;
  // Both switches are needed for a lock: with mouseEnabled alone off, the button inside could
  // still be hit.
  room->mouseChildren = false;
  EXPECT_EQ(stage().hitTarget(20, 20), nullptr) << "a locked room takes nothing";
}

TEST_F(StageTest, TopMostSiblingIsHit) {
  auto under = box("under", {0, 0, 50, 50});
  auto over = box("over", {20, 20, 50, 50});
  // Both boxes cover (30, 30), and the one added later is on top until bringToFront reverses the
  // order.
  EXPECT_EQ(stage().hitTarget(30, 30), over.get());
  EXPECT_EQ(stage().hitTarget(5, 5), under.get());
  stage().bringToFront(under.get());
  EXPECT_EQ(stage().hitTarget(30, 30), under.get());
}

TEST_F(StageTest, EventsBubbleFromTargetToStage) {
  auto room = box("room", {0, 0, 100, 100});
  auto knob = box("knob", {10, 10, 10, 10}, room.get());
  record(*knob, PointerType::Click, "knob");
  record(*room, PointerType::Click, "room");
  record(stage(), PointerType::Click, "stage");
  tapAt(15, 15);
  EXPECT_EQ(trace, (std::vector<std::string>{"knob:knob", "room:knob", "stage:knob"}));
  trace.clear();
  // The stopper is registered after the recorder on the same clip, so the knob still records the
  // tap while the room and the stage no longer hear it.
  knob->on(PointerType::Click, "stopper", [](PointerEvent& e) { e.stopPropagation(); });
  tapAt(15, 15);
  EXPECT_EQ(trace, (std::vector<std::string>{"knob:knob"}));
}

TEST_F(StageTest, ClickNeedsPressAndReleaseOnOneTarget) {
  auto a = box("a", {0, 0, 10, 10});
  auto b = box("b", {50, 0, 10, 10});
  record(*a, PointerType::Press, "press");
  record(*b, PointerType::Release, "release");
  record(stage(), PointerType::Click, "click");
  stage().pointerDown(5, 5);
  stage().pointerMove(55, 5);
  stage().pointerUp(55, 5);
  // The release goes to the clip under the pointer, not to the one that was pressed. No click
  // follows, not even on the stage, although it is an ancestor of both boxes.
  EXPECT_EQ(trace, (std::vector<std::string>{"press:a", "release:b"}));
}

TEST_F(StageTest, SameHandlerNameRegisteredTwiceRunsOnce) {
  auto a = box("a", {0, 0, 10, 10});
  int calls = 0;
  for (int i = 0; i < 3; ++i) a->on(PointerType::Click, "tapFun", [&](PointerEvent&) { ++calls; });
  tapAt(5, 5);
  EXPECT_EQ(calls, 1);
  // One off by name is enough after three registrations, since they left a single listener; the
  // second tap leaves the count at 1.
  a->off(PointerType::Click, "tapFun");
  tapAt(5, 5);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, RemovalAndDestructionDuringDispatchAreSafe) {
  auto room = box("room", {0, 0, 100, 100});
  auto knob = box("knob", {10, 10, 10, 10}, room.get());
  int later = 0;
  knob->on(PointerType::Click, "first", [&](PointerEvent&) { knob->off(PointerType::Click, "second"); });
  knob->on(PointerType::Click, "second", [&](PointerEvent&) { ++later; });
  tapAt(15, 15);
  EXPECT_EQ(later, 0) << "a listener removed before its turn does not run";
  // The destroyer removes the knob's parent while the click is still on the knob, so the event has
  // to reach the stage although the room between them has gone.
  knob->on(PointerType::Click, "destroyer", [&](PointerEvent&) { room->removeAndDestroy(); });
  record(stage(), PointerType::Click, "stage");
  tapAt(15, 15);
  EXPECT_TRUE(room->destroyed());
  EXPECT_EQ(trace.size(), 1u) << "the stage still hears the bubbled event";
}

TEST_F(StageTest, OverOutAndStageLeave) {
  auto a = box("a", {0, 0, 10, 10});
  record(*a, PointerType::Over, "over");
  record(*a, PointerType::Out, "out");
  record(stage(), PointerType::StageLeave, "leave");
  stage().pointerMove(5, 5);
  stage().pointerMove(6, 6);
  stage().pointerMove(50, 50);
  stage().pointerMove(5, 5);
  stage().pointerLeave();
  // The move from (5, 5) to (6, 6) stays on one clip and adds nothing. Leaving the stage while
  // over a clip sends that clip its Out before the stage gets StageLeave.
  EXPECT_EQ(trace, (std::vector<std::string>{"over:a", "out:a", "over:a", "out:a", "leave:stage"}));
}

TEST_F(StageTest, DraggingFollowsThePointerByOriginOrCentre) {
  auto holder = box("holder", {100, 100, 10, 10});
  auto piece = box("piece", {0, 0, 20, 10}, holder.get());
  // Drag positions are in the parent's coordinates: with the holder at (100, 100), a pointer at
  // (150, 150) is (50, 50) for the piece. Its origin jumps there as soon as the drag starts,
  // without a further move.
  stage().pointerMove(150, 150);
  stage().startDrag(piece.get());
  EXPECT_DOUBLE_EQ(piece->x, 50);
  EXPECT_DOUBLE_EQ(piece->y, 50);
  stage().stopDrag();
  stage().pointerMove(200, 200);
  EXPECT_DOUBLE_EQ(piece->x, 50);
  stage().startDrag(piece.get(), true);
  stage().pointerMove(160, 160);
  EXPECT_DOUBLE_EQ(piece->x, 50);  // centre (10, 5) on the pointer at local (60, 60)
  EXPECT_DOUBLE_EQ(piece->y, 55);
  // Destroying the dragged clip also ends the drag, so the stage keeps no pointer to it.
  piece->removeAndDestroy();
  EXPECT_EQ(stage().dragged(), nullptr);
}

TEST_F(StageTest, KeyListenersAreKeyedAndCanPreventDefault) {
  int calls = 0;
  // Registering twice under one name leaves one listener, so two key presses give 2 calls and not
  // 4. The value returned by key is the listener's prevent flag, which starts false for each
  // press: 'a' returns false even after the back key set it.
  for (int i = 0; i < 2; ++i)
    stage().onKey("handleKeys", [&](int code, bool& prevent) {
      ++calls;
      if (code == kBackKey) prevent = true;
    });
  EXPECT_TRUE(stage().key(kBackKey));
  EXPECT_FALSE(stage().key('a'));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace rt::test
