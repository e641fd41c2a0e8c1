// Level 10's own rules: its six drop rules (taken and refused, the two that send the player back
// to a scene), the Buttons' stack and the five sockets, the closed swap board and its RESET, the
// inner views, the keypad's count and the way out.
#include "engine/inventory_slot.h"
#include "../level_rules.h"
#include "level10_route.h"
#include "levels/level10/codes.h"

namespace levels::test {
namespace {

namespace codes = levels::level10::codes;

class Level10Rules : public LevelTest<level10Module> {
 protected:
  void typeDigits(const std::vector<int>& digits) {
    for (int d : digits) s->tap("puzzlesolved12.N" + std::to_string(d));
  }
};

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
const std::vector<std::string> kRooms{"obj_hit2", "obj_hit3", "obj_hit33"};

std::vector<std::string> with(std::vector<std::string> flags, std::initializer_list<const char*> more) {
  flags.insert(flags.end(), more.begin(), more.end());
  return flags;
}

std::vector<DropRow> drops() {
  return {
      {"CrowbarForcesTheGrate", {"main3", kRooms, {{14, 1}}}, 14, "zm1", {"obj_hit1"}, 0, "zm1", 26, "main3"},
      {"ToolOpensThePanelAndSendsBack", {"zoom2", {}, {{2, 1}}}, 2, "zm2", {"obj_hit2"}, 0, "passage2", 41, "main1"},
      {"CardOpensTheReaderAndSendsBack", {"zoom8", {"obj_hit2"}, {{3, 1}}}, 3, "zm3", {"obj_hit3"}, 0, "obj_hit33", 9, "main2"},
      {"KeyOpensTheBox", {"zoom11", kRooms, {{4, 1}}}, 4, "zm4", {"obj_hit4"}, 0, "zm4", 27, "zoom11"},
      {"ButtonOpensTheSwapBoard", {"zoom13", kRooms, {{6, 1}}}, 6, "zm5", {"obj_hit5"}, 0, "zm5", 2, "zoom13"},
      {"AButtonFillsTheFirstFreeSocket", {"zoom14", with(kRooms, {"obj_hit14"}), {{13, 3}}}, 13, "zm14.s2", {"obj_hit15"}, 2, "zm14", 1, "zoom14"},
      {"TheFifthButtonOpensTheHolder", {"zoom14", with(kRooms, {"obj_hit14", "obj_hit15", "obj_hit16", "obj_hit17"}), {{13, 1}}},
       13, "zm14.s5", {"obj_hit18"}, 0, "zm14", 8, "zoom14"},
      {"AFilledSocketTakesNoButton", {"zoom14", with(kRooms, {"obj_hit14"}), {{13, 2}}}, 13, "zm14.s1", {}, 2, "zm14", 1, "zoom14"},
      {"TheBoxsButtonFitsNoSocket", {"zoom14", kRooms, {{6, 1}}}, 6, "zm14.s1", {}, 1, "zm14", 1, "zoom14"},
      {"TheHoldersButtonOpensNoBoard", {"zoom13", kRooms, {{13, 1}}}, 13, "zm5", {}, 1, "zm5", 1, "zoom13"},
      {"TheToolOpensNoReader", {"zoom8", {}, {{2, 1}}}, 2, "zm3", {}, 1, "zm3", 1, "zoom8"},
      {"TheCrowbarAwayFromTheGrate", {"main3", kRooms, {{14, 1}}}, 14, "zm14", {}, 1, "zm1", 1, "main3"},
  };
}

class Level10Drops : public Level10Rules, public ::testing::WithParamInterface<DropRow> {};

// The row onto zm14 drops on the bare floor, away from the grate.
void dropOnFloorForZm14(LevelSession& s, const DropRow& d) {
  if (std::string(d.onto) == "zm14") s.dropAt(d.item, {20, 380});
  else s.drag(d.item, d.onto);
}

TEST_P(Level10Drops, TakeOrRefuseAsTheTableSays) {
  playDrop(*s, GetParam(), {.hits = 18, .drop = dropOnFloorForZm14});
}

INSTANTIATE_TEST_SUITE_P(Level10, Level10Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level10Rules, TheClosedSwapBoardOffersNothingUntilTheButton) {
  continueIn({"zoom13", kRooms, {}});
  EXPECT_EQ(frameOf("zm5"), 1);
  EXPECT_FALSE(s->shown("zm5.RESET"));
  EXPECT_FALSE(s->shown("zm5.mc.a1"));
  EXPECT_FALSE(s->flag("swapvar1")) << "nothing dealt before the Button";
}

// RESET shows the start layout at once, saves nothing and ends a pending selection.
TEST_F(Level10Rules, ResetShowsTheStartAndSavesNothing) {
  continueIn({"zoom13", with(kRooms, {"obj_hit5"}), {}});
  boardMoves(*s, "zm5", swapMoves(), 0, 3);
  const auto saved = boardCells(*s, "zm5", 15);
  s->tap("zm5.mc.a4");  // a pending selection
  s->tap("zm5.RESET");
  EXPECT_EQ(boardCells(*s, "zm5", 15), codes::kSwapStart);
  EXPECT_FALSE(s->find("zm5.mc.a4")->glow);
  // The next press is a first press again: a hole selects nothing.
  s->tap("zm5.mc.a7");
  s->wait(600);
  EXPECT_EQ(boardCells(*s, "zm5", 15), codes::kSwapStart);
  s->tap("backbtn");
  s->tap("zoom13");
  EXPECT_EQ(boardCells(*s, "zm5", 15), saved) << "the last finished move's layout";
  EXPECT_FALSE(s->flag("puzzlesolved5"));
}

TEST_F(Level10Rules, TheButtonsStackAndShowTheirCountFromOne) {
  continueIn({"zoom7", kRooms, {}});
  s->tap("open6.mc");
  s->wait(500);
  s->take(13);
  EXPECT_EQ(s->units(13), 1);
  auto* slot = dynamic_cast<engine::InventorySlot*>(s->find("inventory_mc.pos1"));
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->txt(), nullptr);
  EXPECT_EQ(slot->txt()->text, "1") << "the count shows at one";
}

// The four Clue pieces share one close-up, which shows only the pieces picked up so far.
TEST_F(Level10Rules, TheCluePiecesShowAsTheyArePickedUp) {
  continueIn({"main2", {"obj_hit2", "obj_taken9", "obj_taken11"}, {{9, 1}, {11, 1}}});
  s->open(11);
  ASSERT_EQ(s->label(), "iner3");
  EXPECT_TRUE(s->shown("s3"));
  EXPECT_TRUE(s->shown("s2"));
  EXPECT_FALSE(s->shown("s1")) << "a piece not picked up is not on the close-up at all";
  EXPECT_FALSE(s->shown("s4"));
  EXPECT_FALSE(s->shown("hint_btn"));
  s->tap("closeBtn1");
  EXPECT_EQ(s->label(), "main2");
  EXPECT_EQ(s->units(9), 1);
  EXPECT_EQ(s->units(11), 1);
}

// The keypad counts the code's digits in a row from its first; a wrong digit is not a new start.
TEST_F(Level10Rules, TheKeypadTakesItsCodeOnlyAfterTheSixDials) {
  struct Case {
    std::vector<int> digits;
    bool accepted;
  };
  const Case cases[] = {
      {{3, 0, 7, 1, 1, 0}, true},
      {{5, 3, 0, 7, 1, 1, 0}, true},
      {{3, 3, 0, 7, 1, 1, 0}, false},  // the doubled first digit breaks the run
      {{9, 3, 0, 7, 1, 1, 0}, true},
      {{3, 0, 7, 1, 1, 0, 4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.digits));
    continueIn({"zoom25", with(kRooms, {"puzzlesolved11"}), {}});
    typeDigits(c.digits);
    s->tap("puzzlesolved12.ENTERR");
    EXPECT_EQ(s->flag("puzzlesolved12"), c.accepted);
  }
  continueIn({"zoom25", kRooms, {}});
  typeDigits(codes::kKeypad);
  s->tap("puzzlesolved12.ENTERR");
  EXPECT_FALSE(s->flag("puzzlesolved12")) << "before the six dials";
  EXPECT_EQ(s->label(), "zoom25");
}

TEST_F(Level10Rules, TheKeypadsWinLeadsToTheEscape) {
  continueIn({"zoom25", with(kRooms, {"puzzlesolved11"}), {}});
  typeDigits(codes::kKeypad);
  s->tap("puzzlesolved12.ENTERR");
  s->wait(400);
  EXPECT_EQ(s->label(), "main3");
  EXPECT_TRUE(s->store().getBool("obj_hit34"));
  s->wait(2500);
  EXPECT_TRUE(s->shown("great"));
}

// Locks whose prerequisite is missing stay shut with the right dials.
TEST_F(Level10Rules, TheDialLocksWaitForTheirClues) {
  continueIn({"zoom6", kRooms, {}});
  s->setDials("puzzlesolved2", codes::kCellarLock);
  EXPECT_FALSE(s->flag("puzzlesolved2")) << "without the Cloth";
  continueIn({"zoom24", with(kRooms, {"obj_hit1"}), {}});
  s->setDials("puzzlesolved11", codes::kSixDialLock);
  EXPECT_FALSE(s->flag("puzzlesolved11")) << "without the last Clue";
}

}  // namespace
}  // namespace levels::test
