// Drags onto targets, socket groups, inner views and their close rules, props on re-entry.
#include "engine_fixture.h"

#include "runtime/sound.h"

namespace engine::test {
namespace {

using DragDropTest = EngineTest;

// Counts the "fit" sounds since the runtime started, not since the last call, so a test compares
// running totals. The cast is unchecked and needs a runtime whose sound is the recording one.
int fits(rt::Runtime& r) {
  int n = 0;
  for (const auto& p : static_cast<rt::RecordingSound&>(r.sound()).plays()) n += p.id == "fit";
  return n;
}

// A drop needs both the rule's scene and an overlap with its target. The first two drags each miss
// one of these, and a miss costs no unit, sets no flag and makes no sound.
TEST_F(DragDropTest, TheKeyOpensTheDoorOnItsSceneOnly) {
  start();
  take("object2");
  tap("zoom1");
  drag(2, "backbtn");  // wrong label: nothing
  EXPECT_EQ(units(2), 1);
  tap("backbtn");
  drag(2, "zoom3");    // right label, no overlap with the door
  EXPECT_EQ(units(2), 1);
  EXPECT_FALSE(data().flag("obj_hit1"));
  EXPECT_EQ(fits(*runtime), 0);
  drag(2, "zm1");
  EXPECT_EQ(fits(*runtime), 1);
  EXPECT_TRUE(data().flag("obj_hit1"));
  EXPECT_EQ(store().get("obj_hit1"), rt::Value(true));
  EXPECT_EQ(units(2), 0);
  // The clip that follows the pointer is gone as soon as the release is handled, before the door
  // has finished opening.
  EXPECT_EQ(game().child("dragMc"), nullptr);
  wait(400);
  EXPECT_EQ(at("zm1")->currentFrame(), 6);
  tap("zm1.main2");
  EXPECT_EQ(label(), "main2");
  // Back on main1 the door shows open at once and its highlight stays hidden.
  tap("main1");
  EXPECT_EQ(at("zm1")->currentFrame(), 6);
  EXPECT_FALSE(shown("zomhit1"));
}

TEST_F(DragDropTest, AReleaseOnItsOwnSlotOrOffTheStageReturnsTheItemSilently) {
  start();
  take("object2");
  drag(2, "inventory_mc.pos1");
  EXPECT_EQ(units(2), 1);
  EXPECT_FALSE(slot(1)->lifted);
  // The drag is made by hand from here, because the pointer has to leave the stage between the
  // press and the release.
  rt::Point p = centre(slot(1));
  runtime->stage().pointerDown(p.x, p.y);
  EXPECT_TRUE(game().dragDrop().clicked);
  EXPECT_TRUE(slot(1)->lifted);
  runtime->stage().pointerMove(centre(at("zm1")).x, centre(at("zm1")).y);
  // Leaving ends the drag while the item is over the door, so the release that follows at the same
  // place has nothing in hand.
  runtime->stage().pointerLeave();
  EXPECT_FALSE(game().dragDrop().clicked);
  EXPECT_EQ(game().child("dragMc"), nullptr);
  EXPECT_FALSE(slot(1)->lifted);
  runtime->stage().pointerUp(centre(at("zm1")).x, centre(at("zm1")).y);
  EXPECT_FALSE(data().flag("obj_hit1")) << "no rule is tested after the pointer left";
  EXPECT_EQ(fits(*runtime), 0);
}

TEST_F(DragDropTest, ARuleNeedsItsFrameFlagAndFurtherConditions) {
  start();
  tap("zoom3");
  take("holder2.object7");     // the Rod
  // Puts the item into the inventory without visiting its scene; the wait after it lets the
  // pick-up finish before the next drag.
  inv().clickFunction(8, "obj_taken8");  // the Oil
  wait(600);
  drag(8, "zm3");  // the Oil needs the first stage and the open chest
  EXPECT_FALSE(data().flag("obj_hit5"));
  drag(7, "zm3");
  EXPECT_TRUE(data().flag("obj_hit4"));
  EXPECT_EQ(units(7), 1) << "the Rod stays until its second use";
  wait(500);
  EXPECT_EQ(at("zm3")->currentFrame(), 4) << "the first stage rests";
  drag(7, "zm3");  // its flag is set now: nothing
  EXPECT_EQ(units(7), 1);
  drag(8, "zm3");  // the chest is still closed
  EXPECT_FALSE(data().flag("obj_hit5"));
  // Setting the flag directly meets the rule's last condition without opening the chest; the same
  // drag that failed just above now works.
  data().setFlag("open1");
  drag(8, "zm3");
  EXPECT_TRUE(data().flag("obj_hit5"));
  EXPECT_EQ(units(8), 0);
  // The two waits stand on either side of the 100 ms delay: at 50 ms the light is still on frame
  // 1, at 150 ms it is on frame 2.
  wait(50);
  EXPECT_EQ(at("zm5")->currentFrame(), 1);
  wait(100);
  EXPECT_EQ(at("zm5")->currentFrame(), 2) << "the completion check ran 100 ms later";
  wait(500);
  EXPECT_EQ(at("zm3")->currentFrame(), 8);
  // Re-entry shows the last stage at once.
  tap("backbtn");
  tap("zoom3");
  EXPECT_EQ(at("zm3")->currentFrame(), 8);
}

TEST_F(DragDropTest, ACheckWhoseTargetIsGoneDoesNothing) {
  start();
  data().setFlag("open1");
  // Set before the scene is entered, so zm3 already rests on frame 4 and the Oil is the only step
  // left.
  data().setFlag("obj_hit4");
  inv().clickFunction(8, "obj_taken8");
  wait(600);
  tap("zoom3");
  ASSERT_EQ(at("zm3")->currentFrame(), 4);
  drag(8, "zm3");
  tap("backbtn");  // leave before the check runs
  // Runs past the check's 100 ms while main1 is shown, so the check comes due without its scene.
  wait(200);
  EXPECT_EQ(label(), "main1");
  tap("zoom3");
  EXPECT_EQ(at("zm5")->currentFrame(), 2) << "the light shows its state from its flag";
}

TEST_F(DragDropTest, SocketsFillInOrderOnePerReleaseAndTheGroupOpensOnTheLast) {
  start();
  tap("zoom2");
  take("holder1.object3");
  // Gives item 3 a second time under another flag, which makes the two units that the two sockets
  // need.
  inv().clickFunction(3, "obj_taken4");
  wait(600);
  ASSERT_EQ(units(3), 2);
  // Over the second socket only: it takes the coin.
  drag(3, "zm2.s2");
  EXPECT_TRUE(data().flag("obj_hit3"));
  EXPECT_FALSE(data().flag("obj_hit2"));
  EXPECT_EQ(units(3), 1);
  wait(200);
  EXPECT_EQ(at("zm2.s2")->currentFrame(), 3);
  EXPECT_EQ(at("zm2")->currentFrame(), 1);
  // Over the filled socket: nothing.
  drag(3, "zm2.s2");
  EXPECT_EQ(units(3), 1);
  drag(3, "zm2.s1");
  EXPECT_TRUE(data().flag("obj_hit2"));
  EXPECT_EQ(units(3), 0);
  EXPECT_EQ(at("zm2")->currentFrame(), 2) << "the group opens in the same release";
  EXPECT_TRUE(shown("zm2.object6"));
  tap("backbtn");
  tap("zoom2");
  EXPECT_EQ(at("zm2")->currentFrame(), 2);
  EXPECT_EQ(at("zm2.s1")->currentFrame(), 3);
}

TEST_F(DragDropTest, ASocketTargetWithSomeFlagsShowsThoseSocketsAndStaysClosed) {
  start();
  // Set before the scene is entered, so the sockets are drawn from the flags on entry; one flag of
  // two is not enough to open the tray.
  data().setFlag("obj_hit3");
  tap("zoom2");
  EXPECT_EQ(at("zm2.s1")->currentFrame(), 1);
  EXPECT_EQ(at("zm2.s2")->currentFrame(), 3);
  EXPECT_EQ(at("zm2")->currentFrame(), 1);
}

TEST_F(DragDropTest, TheGroupActionNeedsAFillingRelease) {
  start();
  inv().clickFunction(3, "obj_taken3");
  wait(600);
  tap("zoom2");
  ASSERT_EQ(at("zm2")->currentFrame(), 1);
  // Both flags set behind the tray's back: a release that fills nothing leaves it closed.
  data().setFlag("obj_hit2");
  data().setFlag("obj_hit3");
  drag(3, "zm2");
  EXPECT_EQ(units(3), 1);
  EXPECT_EQ(at("zm2")->currentFrame(), 1);
}

TEST_F(DragDropTest, InnerViewOpensOnPressAndItsCloseRuleRemovesTheItemOnceItsContentsAreTaken) {
  start();
  tap("zoom1");
  tap("open1.mc");
  wait(500);
  take("open1.object1");  // the Box
  tap("backbtn");
  pressSlotOf(1);
  EXPECT_EQ(label(), "iner1");
  EXPECT_TRUE(slot(1)->lifted);
  // The label to return to is kept when the inner view opens, and the close button goes back to
  // it.
  EXPECT_EQ(game().dragDrop().lastFrame, "main1");
  EXPECT_FALSE(game().dragDrop().clicked) << "an inner-view item is never dragged";
  tap("closeBtn1");
  EXPECT_EQ(label(), "main1");
  // The close rule looks at the contents: objects 4 and 5 are still inside, so closing must not
  // take the Box away with them.
  EXPECT_EQ(units(1), 1) << "closed early: the Box stays";
  EXPECT_FALSE(slot(1)->lifted);

  pressSlotOf(1);
  tap("open2.mc");
  wait(500);
  take("open2.object4");
  take("open2.object5");
  // The Box keeps its slot even after its contents are taken; it is removed only when the view is
  // closed.
  EXPECT_EQ(slot(1)->objectId, 1);
  EXPECT_TRUE(slot(1)->lifted);
  // Another inner-view item opens nothing while one is open.
  pressSlotOf(5);
  EXPECT_EQ(label(), "iner1");
  EXPECT_FALSE(slot(inv().getspace(5))->lifted);
  // The lifted slot pressed again stays lifted.
  rt::Point p = centre(slot(1));
  runtime->stage().pointerDown(p.x, p.y);
  runtime->stage().pointerUp(p.x, p.y);
  EXPECT_TRUE(slot(1)->lifted);
  tap("closeBtn1");
  EXPECT_EQ(label(), "main1");
  EXPECT_EQ(units(1), 0);
  // The pick-up object4 hands out item 3, which moves up into the first slot once the Box has left
  // it.
  EXPECT_EQ(slot(1)->objectId, 3) << "the inventory closed up";
}

TEST_F(DragDropTest, ADropRuleMayNameAnInnerView) {
  start();
  inv().clickFunction(1, "obj_taken1");
  inv().clickFunction(7, "obj_taken7");
  wait(600);
  // Marks the Rod's first use as done, so the drop on zm4 counts as the second and takes the unit.
  data().setFlag("obj_hit4");
  pressSlotOf(1);
  ASSERT_EQ(label(), "iner1");
  drag(7, "zm4");
  EXPECT_TRUE(data().flag("obj_hit6"));
  EXPECT_EQ(at("zm4")->currentFrame(), 2);
  EXPECT_EQ(units(7), 0) << "its second use removes the Rod";
  // The end of a drag may lower only the dragged item's slot; the Box's slot stays lifted until
  // its view closes.
  EXPECT_TRUE(slot(1)->lifted) << "the inner view's slot keeps its look";
  tap("closeBtn1");
  EXPECT_EQ(label(), "main1");
}

TEST_F(DragDropTest, ContainerOpensOnATapAndShowsOpenOnReentry) {
  start();
  tap("zoom1");
  EXPECT_EQ(at("open1")->currentFrame(), 1);
  tap("open1.mc");
  EXPECT_TRUE(data().flag("open1"));
  // The tap writes the flag through to the save at once, before the opening has played to frame 4.
  EXPECT_EQ(store().get("open1"), rt::Value(true));
  wait(500);
  EXPECT_EQ(at("open1")->currentFrame(), 4);
  take("open1.object1");
  tap("backbtn");
  game().gotoAndStop("zoom1");
  EXPECT_EQ(at("open1")->currentFrame(), 4);
  // The open chest must not offer its object again: the Box was taken before the scene was left.
  EXPECT_FALSE(shown("open1.object1"));
}

}  // namespace
}  // namespace engine::test
