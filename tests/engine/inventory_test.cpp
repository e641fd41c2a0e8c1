// Pick-up, stacking, paging, compaction and the slot records.
#include "engine_fixture.h"

namespace engine::test {
namespace {

using InventoryTest = EngineTest;

// A filled slot is stored as taken, slot, item and count, an empty one as an empty list. The
// parameters are doubles so that damaged records, such as a count of 0.5, can be made too.
rt::Value record(double slot, double item, double count) {
  return rt::Value(rt::List{rt::Value(true), rt::Value(slot), rt::Value(item), rt::Value(count)});
}

// Without a wait after the tap, the first checks see the game at the start of the flight. Flag,
// record and `saved` are already stored by then, so leaving in mid-air loses nothing; only the
// slot's picture waits for the landing.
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
  // Object 4 lies in an inner view, so its pick-up is called directly: item 3 under the flag of
  // object 4. It joins slot 1 and leaves slot 2 empty.
  game().inventory().clickFunction(3, "obj_taken4");
  wait(600);
  EXPECT_EQ(slot(1)->txt()->text, "2");
  EXPECT_EQ(store().get("inv1"), record(1, 3, 2));
  EXPECT_EQ(slot(2)->objectId, 0);
}

// Items 2, 7, 3 and 8 fill slots 1 to 4, and the second 3 joins slot 3. When 7 goes, 3 with its
// count of two moves to slot 2 and 8 to slot 3, and the record of slot 4 must be emptied, or a
// continue would find item 8 twice.
TEST_F(InventoryTest, CompactionMovesLaterItemsDownWithTheirCountsAndRewritesRecords) {
  start();
  for (int item : {2, 7, 3, 8}) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  // Direct calls aren't held back by the input lock, so several flights run at once and a single
  // wait covers them all.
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
  // Fills all 30 slots, with item n + 8 in slot n.
  for (int item = 9; item <= 38; ++item) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  wait(600);
  ASSERT_EQ(slot(30)->objectId, 38);
  // The last slot has no later one to take its item from, so it must simply be emptied.
  inv().visiblefalse(38);
  EXPECT_EQ(slot(30)->objectId, 0);
  EXPECT_EQ(store().get("inv30"), rt::Value(rt::List{}));
  // Everything moves down by one, so slot n now holds item n + 9: slot 28 has 37 and slot 29 is
  // empty.
  inv().visiblefalse(9);
  EXPECT_EQ(slot(1)->objectId, 10);
  EXPECT_EQ(slot(28)->objectId, 37);
  EXPECT_EQ(slot(29)->objectId, 0);
}

// A refusal has to come before any write or lock. Otherwise the object would be marked as taken
// with no slot to hold it, or input would stay locked with no flight to end it.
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
  // Moved by a direct call, because the lock would swallow a tap. No time passes, so the Key is
  // still in the air when the Oil is tapped.
  game().gotoAndStop("main2");
  tap("object8");  // input is locked during the flight
  EXPECT_FALSE(data().flag("obj_taken8"));
  wait(600);
  tap("object8");
  EXPECT_TRUE(data().flag("obj_taken8"));
}

// Seven items fill slots 1 to 7. Page 0 shows slots 1 to 5, and page 1 lays slots 6 to 10 over the
// same positions while the first five are parked. Paging down needs an item in the first slot of
// the next page: slot 6 at first, slot 11 later.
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

// The pointer goes straight from a filled slot to an empty one, so the old name must be cleared
// and can't wait for the pointer to leave the bar.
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

// The records decide the order and the taken flags have to agree with them: obj_taken3 and
// obj_taken4 together account for the two units in slot 2.
TEST_F(InventoryTest, ContinueRebuildsTheSameInventory) {
  start();
  for (int item : {2, 3, 7}) inv().clickFunction(item, "obj_taken" + std::to_string(item));
  inv().clickFunction(3, "obj_taken4");  // objects 3 and 4 both give item 3
  wait(600);
  unload();
  load();
  tap("continue_btn");
  wait(10);
  EXPECT_EQ(slot(1)->objectId, 2);
  EXPECT_EQ(slot(2)->objectId, 3);
  EXPECT_EQ(slot(2)->txt()->text, "2");
  EXPECT_EQ(slot(3)->objectId, 7);
  EXPECT_EQ(slot(4)->objectId, 0);
}

// At 200 ms the art hasn't landed. The flag and record written at the start carry the pick-up
// over, and the lock must not come back with them.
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

// A continue over damaged or contradictory slot records: the flags decide what is held, so no
// taken item is lost and none is held twice; every record is rewritten in its clean form.
struct RepairCase {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
  // underscores. One case is picked out by this name in the test body.
  const char* name;
  std::vector<const char*> flags;                  // set in the saved store
  std::vector<std::pair<int, rt::Value>> records;  // slot -> stored record (others empty)
  std::vector<std::pair<int, int>> held;           // expected item, units from slot 1
  // Whether the log must report a repair; false also demands that clean records cause no such
  // line.
  bool repaired;
};

// The units expected are those taken less those used. Two records of two Coins with obj_taken3 and
// obj_taken4 set give 2, not 4; with obj_hit2 set as well, one Coin is in its socket and 1 is
// left. A record whose item has no taken flag is dropped.
const RepairCase kRepairCases[] = {
    {"CountTooLargeIsRebuiltFromTheFlag", {"obj_taken7"}, {{1, record(1, 7, 1e9)}}, {{7, 1}}, true},
    {"NegativeIdIsRebuiltFromTheFlag", {"obj_taken7"}, {{1, record(1, -5, 1)}}, {{7, 1}}, true},
    {"CountOfZeroIsRebuiltFromTheFlag", {"obj_taken7"}, {{1, record(1, 7, 0)}}, {{7, 1}}, true},
    {"NotARecordIsRebuiltFromTheFlag", {"obj_taken7"}, {{1, rt::Value("junk")}}, {{7, 1}}, true},
    {"MissingRecordIsRebuiltFromTheFlag", {"obj_taken2"}, {}, {{2, 1}}, true},
    {"TwoRecordsOfOneItemHoldOnlyWhatWasTaken", {"obj_taken3", "obj_taken4"},
     {{1, record(1, 3, 2)}, {2, record(2, 3, 2)}}, {{3, 2}}, true},
    {"FractionalCountIsRebuilt", {"obj_taken8"}, {{1, record(1, 8, 0.5)}}, {{8, 1}}, true},
    {"WrongSlotNumberIsRewritten", {"obj_taken8"}, {{1, record(-1, 8, 1)}}, {{8, 1}}, true},
    {"HugeSlotNumberIsRewritten", {"obj_taken8"}, {{1, record(1e300, 8, 1)}}, {{8, 1}}, true},
    {"FalseTakenEntryIsRewritten", {"obj_taken8"},
     {{1, rt::Value(rt::List{false, 1, 8, 1})}}, {{8, 1}}, true},
    {"GapClosesUp", {"obj_taken8"}, {{3, record(3, 8, 1)}}, {{8, 1}}, true},
    {"ItemNeverTakenIsLeftWhereItLies", {}, {{1, record(1, 7, 1)}}, {}, true},
    {"CleanRecordsStayInTheirOrder", {"obj_taken2", "obj_taken7"},
     {{1, record(1, 7, 1)}, {2, record(2, 2, 1)}}, {{7, 1}, {2, 1}}, false},
    // Item 1 was taken and its inner view's close rule may have taken it out: the records decide.
    {"UsedUpStackStaysUsed", {"obj_taken1", "obj_taken4", "obj_taken5"},
     {{1, record(1, 3, 1)}, {2, record(2, 5, 1)}}, {{3, 1}, {5, 1}}, false},
    // ... unless a damaged record may have held it: then it is back rather than lost.
    {"DamagedRecordMayHaveBeenTheUsedItem", {"obj_taken1", "obj_taken4", "obj_taken5"},
     {{1, record(1, 3, 1)}, {2, record(2, 5, 1)}, {3, rt::Value("junk")}}, {{3, 1}, {5, 1}, {1, 1}}, true},
    // Two coins taken, one in its socket: one is left.
    {"OneUnitUseLeavesTheRest", {"obj_taken3", "obj_taken4", "obj_hit2"}, {{1, record(1, 3, 2)}}, {{3, 1}}, true},
};

class SlotRepair : public EngineTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(SlotRepair, FlagsDecideWhatIsHeldAndRecordsAreRewrittenClean) {
  const RepairCase& c = GetParam();
  // This load only opens the store. The damaged save is written into it, and the second load reads
  // it as a real continue would.
  load();
  store().set("saved", rt::Value("saved"));
  for (int n = 1; n <= 30; ++n) store().set("inv" + std::to_string(n), rt::Value(rt::List{}));
  for (const char* flag : c.flags) store().set(flag, rt::Value(true));
  for (const auto& [n, value] : c.records) store().set("inv" + std::to_string(n), value);
  // The loop above gave every slot an empty list; this case needs the entry to be absent
  // altogether.
  if (std::string(c.name) == "MissingRecordIsRebuiltFromTheFlag") store().remove("inv1");
  unload();
  // Cleared between the loads, so a repair line found at the end comes from the continue alone.
  rt::Log::clear();
  load();
  tap("continue_btn");
  wait(10);
  // All 30 slots are checked, not just the expected ones, so a duplicate left further along fails
  // too. Slot n is compared with held[n - 1], since held items must close up from slot 1.
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("slot " + std::to_string(n));
    if (n <= static_cast<int>(c.held.size())) {
      EXPECT_EQ(slot(n)->objectId, c.held[n - 1].first);
      EXPECT_EQ(slot(n)->count, c.held[n - 1].second);
      EXPECT_EQ(store().get("inv" + std::to_string(n)), record(n, c.held[n - 1].first, c.held[n - 1].second));
    } else {
      EXPECT_EQ(slot(n)->objectId, 0);
      EXPECT_EQ(store().get("inv" + std::to_string(n)), rt::Value(rt::List{}));
    }
  }
  EXPECT_EQ(rt::Log::contains("slot records repaired"), c.repaired);
}

INSTANTIATE_TEST_SUITE_P(Records, SlotRepair, ::testing::ValuesIn(kRepairCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
