// Pick-up, stacking, paging, compaction and the slot records.
#include "engine_fixture.h"

namespace engine::test {
namespace {

using InventoryTest = EngineTest;

rt::Value record(int slot, int item, double count) {
  return rt::Value(rt::List{rt::Value(true), rt::Value(slot), rt::Value(item), rt::Value(count)});
}

TEST_F(InventoryTest, PickUpWritesFlagRecordAndSavedWhenItStartsAndShowsTheItemWhenItLands) {
  start();
  tap("object2");
  EXPECT_TRUE(data().locked());
  EXPECT_TRUE(data().flag("obj_taken2"));
  EXPECT_EQ(store().get("obj_taken2"), rt::Value(true));
  EXPECT_EQ(store().get("inv1"), record(1, 2, 1));
  EXPECT_EQ(store().getText("saved"), "saved");
  EXPECT_EQ(slot(1)->currentFrame(), slot(1)->emptyFrame()) << "the slot fills when the art lands";
  wait(600);
  EXPECT_FALSE(data().locked());
  EXPECT_EQ(slot(1)->currentFrame(), 2);
  EXPECT_EQ(slot(1)->txt()->text, "") << "a single unit of an item that does not stack shows no count";
  EXPECT_EQ(game().child("tweenMc"), nullptr);
}

TEST_F(InventoryTest, LikeItemsJoinOneSlotAndAStackableItemShowsItsCount) {
  start();
  tap("zoom2");
  take("holder1.object3");
  EXPECT_EQ(slot(1)->txt()->text, "1") << "a stackable item shows 1";
  data().setFlag("open2");
  game().inventory().clickFunction(3, "obj_taken4");
  wait(600);
  EXPECT_EQ(slot(1)->txt()->text, "2");
  EXPECT_EQ(store().get("inv1"), record(1, 3, 2));
  EXPECT_EQ(slot(2)->objectId, 0);
}

TEST_F(InventoryTest, CompactionMovesLaterItemsDownWithTheirCountsAndRewritesRecords) {
  start();
  for (int item : {2, 7, 3, 8}) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  inv().clickFunction(3, "obj_taken4");
  wait(600);
  ASSERT_EQ(units(3), 2);
  inv().visiblefalse(7);  // slot 2 empties
  EXPECT_EQ(slot(1)->objectId, 2);
  EXPECT_EQ(slot(2)->objectId, 3);
  EXPECT_EQ(slot(2)->txt()->text, "2");
  EXPECT_EQ(slot(3)->objectId, 8);
  EXPECT_EQ(slot(4)->objectId, 0);
  EXPECT_EQ(store().get("inv2"), record(2, 3, 2));
  EXPECT_EQ(store().get("inv3"), record(3, 8, 1));
  EXPECT_EQ(store().get("inv4"), rt::Value(rt::List{}));
  inv().visiblefalse(7);  // not held: nothing
  EXPECT_EQ(slot(3)->objectId, 8);
  // One unit used of a stack of two leaves 1, which a stackable item still shows.
  inv().dumobj = 2;
  inv().rearrange1();
  EXPECT_EQ(slot(2)->txt()->text, "1");
  EXPECT_EQ(store().get("inv2"), record(2, 3, 1));
}

TEST_F(InventoryTest, TheLastSlotsCompactToo) {
  start();
  for (int item = 9; item <= 38; ++item) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  wait(600);
  ASSERT_EQ(slot(30)->objectId, 38);
  inv().visiblefalse(38);
  EXPECT_EQ(slot(30)->objectId, 0);
  EXPECT_EQ(store().get("inv30"), rt::Value(rt::List{}));
  inv().visiblefalse(9);
  EXPECT_EQ(slot(1)->objectId, 10);
  EXPECT_EQ(slot(28)->objectId, 37);
  EXPECT_EQ(slot(29)->objectId, 0);
}

TEST_F(InventoryTest, AFullInventoryRefusesAPickUpAndChangesNothing) {
  start();
  for (int item = 9; item <= 38; ++item) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  wait(600);
  game().gotoAndStop("zoom4");
  ASSERT_TRUE(shown("holder3.object39"));
  tap("holder3.object39");
  EXPECT_TRUE(shown("holder3.object39")) << "the object stays";
  EXPECT_FALSE(data().flag("obj_taken39"));
  EXPECT_FALSE(store().has("obj_taken39"));
  EXPECT_FALSE(data().locked());
  EXPECT_FALSE(inv().clickFunction(39, "obj_taken39"));
  // An item already held still joins its slot.
  EXPECT_TRUE(inv().clickFunction(12, "obj_taken40"));
}

TEST_F(InventoryTest, NoSecondPickUpWhileOneFlies) {
  start();
  tap("object2");
  game().gotoAndStop("main2");
  tap("object8");  // input is locked during the flight
  EXPECT_FALSE(data().flag("obj_taken8"));
  wait(600);
  tap("object8");
  EXPECT_TRUE(data().flag("obj_taken8"));
}

TEST_F(InventoryTest, PagingShowsFiveSlotsAtATimeAndAFlightGoesToAParkedSlot) {
  start();
  inv().down_Fun();
  EXPECT_EQ(inv().invcnt, 0) << "no item on the next page";
  for (int item = 9; item <= 15; ++item) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  wait(600);
  EXPECT_TRUE(slot(5)->visible);
  EXPECT_FALSE(slot(6)->visible);
  tap("downbtn");
  EXPECT_EQ(inv().invcnt, 1);
  EXPECT_TRUE(game().bar()->parked(1));
  EXPECT_EQ(slot(6)->x, game().bar()->home(1).x);
  EXPECT_EQ(slot(6)->y, game().bar()->home(1).y);
  EXPECT_TRUE(slot(6)->visible);
  EXPECT_FALSE(slot(1)->visible);
  tap("downbtn");
  EXPECT_EQ(inv().invcnt, 1) << "slot 11 is empty";
  // A pick-up of an item held on the parked page flies there and joins it.
  inv().clickFunction(9, "obj_taken20");
  rt::Clip* art = game().child("tweenMc");
  ASSERT_NE(art, nullptr);
  wait(600);
  EXPECT_EQ(units(9), 2);
  tap("upbtn");
  EXPECT_EQ(inv().invcnt, 0);
  EXPECT_TRUE(slot(1)->visible);
  EXPECT_EQ(slot(1)->y, game().bar()->home(1).y);
  tap("upbtn");
  EXPECT_EQ(inv().invcnt, 0);
}

TEST_F(InventoryTest, HoverShowsTheItemNameAndAnEmptySlotShowsNone) {
  start();
  take("object2");
  rt::Point p = centre(slot(1));
  runtime->stage().pointerMove(p.x, p.y);
  EXPECT_TRUE(shown("name_txt"));
  EXPECT_EQ(text("name_txt"), "Key");
  rt::Point q = centre(slot(2));
  runtime->stage().pointerMove(q.x, q.y);
  EXPECT_EQ(text("name_txt"), "");
  runtime->stage().pointerMove(300, 300);
  EXPECT_FALSE(shown("name_txt"));
}

TEST_F(InventoryTest, ContinueRebuildsTheSameInventory) {
  start();
  for (int item : {2, 3, 7}) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  inv().clickFunction(3, "obj_taken4");
  inv().clickFunction(3, "obj_taken4");
  wait(600);
  unload();
  load();
  tap("continue_btn");
  wait(10);
  EXPECT_EQ(slot(1)->objectId, 2);
  EXPECT_EQ(slot(2)->objectId, 3);
  EXPECT_EQ(slot(2)->txt()->text, "3");
  EXPECT_EQ(slot(3)->objectId, 7);
  EXPECT_EQ(slot(4)->objectId, 0);
}

TEST_F(InventoryTest, LeavingDuringAFlightKeepsThePickUp) {
  start();
  tap("object2");
  wait(200);
  unload();  // the module goes while the art is in the air
  load();
  tap("continue_btn");
  wait(10);
  EXPECT_TRUE(data().flag("obj_taken2"));
  EXPECT_EQ(units(2), 1);
  EXPECT_FALSE(data().locked());
  EXPECT_FALSE(shown("object2"));
}

TEST_F(InventoryTest, CorruptSlotRecordsAreDroppedAndTheRestCloseUp) {
  load();
  store().set("saved", rt::Value("saved"));
  store().set("inv1", rt::Value("junk"));
  store().set("inv2", record(2, 7, 2));
  store().set("inv3", record(3, 99, 1));                   // no such item
  store().set("inv4", record(4, 3, 0));                    // no units
  store().set("inv5", rt::Value(rt::List{rt::Value(true)}));  // too short: empty
  store().set("inv6", record(6, 7, 1));                    // the same item again: joins
  store().set("inv7", record(7, 2, std::nan("")));
  store().set("inv8", record(8, 8, 1));
  unload();
  load();
  tap("continue_btn");
  wait(10);
  EXPECT_EQ(slot(1)->objectId, 7);
  EXPECT_EQ(slot(1)->count, 3);
  EXPECT_EQ(slot(2)->objectId, 8);
  EXPECT_EQ(slot(3)->objectId, 0);
  EXPECT_EQ(store().get("inv1"), record(1, 7, 3));
  EXPECT_EQ(store().get("inv3"), rt::Value(rt::List{}));
  EXPECT_TRUE(rt::Log::contains("slot records repaired"));
}

}  // namespace
}  // namespace engine::test
