// Level 13's own rules: its drop rules (taken and refused), the sockets of its three stands and
// the clue pieces' holder with its delayed completion, the close-ups whose pick-up takes their
// item on closing, the rattling door, the remembered keypad covers and the way out.
#include <algorithm>

#include "../level_rules.h"
#include "level13_route.h"
#include "levels/level13/codes.h"
#include "levels/level13/level13.h"

namespace levels::test {
namespace {

namespace codes = levels::level13::codes;

using Level13Rules = LevelTest<level13Module>;

// ---- the drop rules, one row each: what is held where, what is dropped on what, what follows.
std::vector<std::string> hits(std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back("obj_hit" + std::to_string(n));
  return out;
}

std::vector<DropRow> drops() {
  return {
      {"TheKeyOpensTheDoorOfRoom1", {"main1", {}, {{24, 1}}}, 24, "zm1", hits({1}), 0, "zm1", 56},
      {"TheKeyFitsNoOtherBox", {"zoom22", {}, {{24, 1}}}, 24, "zm22", {}, 1, "zm22", 1},
      {"TheLoadedPistolOnTheBarredDoor", {"main8", {}, {{26, 1}}}, 26, "zm2", hits({2}), 0, "zm2", 59},
      {"TheObjectOpensTheCabinetsDials", {"zoom3", {}, {{8, 1}}}, 8, "zm3", hits({3}), 0, "zm3", 2},
      {"TheHammerBreaksTheBox", {"zoom11", {}, {{14, 1}}}, 14, "zm4", hits({4}), 0, "zm4", 22},
      {"TheAcidOnTheStain", {"zoom19", {}, {{25, 1}}}, 25, "zm5", hits({5}), 0, "zm5", 13},
      {"TheClothBeforeTheAcidFitsNothing", {"zoom19", {}, {{15, 1}}}, 15, "zm5", {}, 1, "zm5", 1},
      {"TheClothWipesTheStainAfterTheAcid", {"zoom19", hits({5}), {{15, 1}}}, 15, "zm5", hits({21}), 0, "zm5", 30},
      {"TheKeyOpensTheSmallBox", {"zoom22", {}, {{16, 1}}}, 16, "zm22", hits({22}), 0, "zm22", 19},
      {"TheLathiOpensTheLongBox", {"zoom38", {}, {{23, 1}}}, 23, "zm23", hits({23}), 0, "zm23", 34},
      {"AHandcuffFillsTheSocketItIsDroppedOn", {"zoom36", {}, {{28, 3}}}, 28, "zm6.s2", hits({7}), 2, "zm6", 1},
      {"TheFourthHandcuffOpensItsStandAtOnce", {"zoom36", hits({6, 7, 8}), {{28, 1}}}, 28, "zm6.s4", hits({9}), 0, "zm6", 2},
      {"AnObjectFillsItsSocket", {"zoom21", {}, {{27, 2}}}, 27, "zm13.s3", hits({15}), 1, "zm13", 1},
      {"TheFifthObjectOpensItsStand", {"zoom21", hits({13, 14, 15, 16}), {{27, 1}}}, 27, "zm13.s5", hits({17}), 0, "zm13", 2},
      {"ACupFillsItsSocketsOwnFlag", {"zoom33", {}, {{29, 2}}}, 29, "zm18.s4", hits({27}), 1, "zm18", 1},
      {"TheFifthCupOpensTheHolderLater", {"zoom33", hits({18, 19, 20, 27}), {{29, 1}}}, 29, "zm18.s5", hits({28}), 0, "zm18", 2},
      {"AFilledSocketTakesNoCup", {"zoom33", hits({18}), {{29, 2}}}, 29, "zm18.s1", {}, 2, "zm18", 1},
      {"AHandcuffFitsNoCupSocket", {"zoom33", {}, {{28, 1}}}, 28, "zm18.s1", {}, 1, "zm18", 1},
  };
}

class Level13Drops : public Level13Rules, public ::testing::WithParamInterface<DropRow> {};

TEST_P(Level13Drops, TakeOrRefuseAsTheTableSays) { playDrop(*s, GetParam(), {.hits = 29}); }

INSTANTIATE_TEST_SUITE_P(Level13, Level13Drops, ::testing::ValuesIn(drops()), rowName);

TEST_F(Level13Rules, TheFifthCupOpensTheHolderOnly100MsAfterTheFill) {
  continueIn({"zoom33", hits({18, 19, 20, 27}), {{29, 1}}});
  s->drag(29, "zm18.s5");
  EXPECT_EQ(frameOf("zm18"), 1);
  s->wait(150);
  EXPECT_EQ(frameOf("zm18"), 2);
  EXPECT_TRUE(s->shown("zm18.object11"));
}

TEST_F(Level13Rules, APieceFillsItsOwnSocketWhereverItLandsOnTheHolder) {
  continueIn({"main1", {}, {{1, 1}, {3, 1}}});
  s->open(1);
  ASSERT_EQ(s->label(), "iner1");
  s->drag(3, "zm10.s3");  // over another socket: still its own
  EXPECT_TRUE(s->flag("obj_hit11"));
  EXPECT_FALSE(s->flag("obj_hit12"));
  s->wait(300);
  EXPECT_EQ(frameOf("zm10"), 1);
}

TEST_F(Level13Rules, AHolderLeftWithin100MsShowsItsCompletionOnTheNextVisit) {
  continueIn({"main1", hits({10, 11}), {{1, 1}, {4, 1}}});
  s->open(1);
  s->drag(4, "zm10");
  s->tap("closeBtn1");  // within the 100 ms: the check finds no holder and does nothing
  s->wait(300);
  s->open(1);
  EXPECT_EQ(frameOf("zm10"), 2);
}

TEST_F(Level13Rules, APieceOutsideItsCloseUpFitsNothing) {
  continueIn({"zoom3", {}, {{2, 1}}});
  s->drag(2, "zm3");
  EXPECT_FALSE(s->flag("obj_hit10"));
  EXPECT_EQ(s->units(2), 1);
}

// The close-ups that hold a pick-up: closing takes their item once the pick-up is taken, and
// leaves it (with the pick-up still there) before.
struct CloseUp {
  const char* name;
  int item, used, object;
  const char* target;
};

class Level13CloseUps : public Level13Rules, public ::testing::WithParamInterface<CloseUp> {};

TEST_P(Level13CloseUps, ClosingTakesTheItemOnlyOnceItsPickUpIsTaken) {
  const CloseUp& c = GetParam();
  continueIn({"main1", {}, {{c.item, 1}, {c.used, 1}}});
  s->open(c.item);
  s->drag(c.used, c.target);
  s->wait(800);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(c.item), 1) << "the pick-up is still in it";
  s->open(c.item);
  ASSERT_TRUE(s->shown(std::string(c.target) + ".object" + std::to_string(c.object)));
  s->take(c.object);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(c.item), 0);
}

INSTANTIATE_TEST_SUITE_P(Level13, Level13CloseUps,
                         ::testing::Values(CloseUp{"TheObjectsKey", 6, 7, 24, "zm25"},
                                           CloseUp{"TheLoadedPistol", 11, 21, 26, "zm26"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level13Rules, TheAcidBottlesCapStaysOpenAndTheBottleGoesWithItsAcid) {
  continueIn({"main1", {}, {{18, 1}}});
  s->open(18);
  s->tap("open2.mc");
  s->wait(900);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(18), 1);
  s->open(18);
  EXPECT_EQ(frameOf("open2"), 17) << "the cap shows open";
  s->take(25);
  s->tap("closeBtn1");
  EXPECT_EQ(s->units(18), 0);
}

TEST_F(Level13Rules, TheDoorRattlesOnATapAndTheKeyOpensItMidRattle) {
  continueIn({"main1", {}, {{24, 1}}});
  s->tap("zm1.mc");
  s->wait(300);
  EXPECT_GT(frameOf("zm1"), 1);
  EXPECT_LT(frameOf("zm1"), 28);
  s->drag(24, "zm1");
  EXPECT_TRUE(s->flag("obj_hit1"));
  s->wait(3000);
  EXPECT_EQ(frameOf("zm1"), 56);
  EXPECT_TRUE(s->tappable("zm1.main2"));
}

TEST_F(Level13Rules, ARattleAloneComesBackShut) {
  continueIn({"main1", {}, {}});
  s->tap("zm1.mc");
  s->wait(3000);
  EXPECT_EQ(frameOf("zm1"), 1);
  EXPECT_FALSE(s->flag("obj_hit1"));
}

TEST_F(Level13Rules, AKeypadCoverOpenedOnceStaysOpen) {
  continueIn({"zoom5", {}, {}});
  s->tap("puzzlesolved5.mc");
  s->wait(800);
  EXPECT_TRUE(s->store().getBool("open9"));
  s->goTo("main2");
  s->goTo("zoom5");
  EXPECT_EQ(frameOf("puzzlesolved5"), 11) << "the keypad page at once";
  EXPECT_TRUE(s->tappable("puzzlesolved5.N7"));
}

TEST_F(Level13Rules, TheGateKeypadRefusesTheCodeUntilItsClueIsHeld) {
  continueIn({"zoom37", {}, {}});
  for (int d : codes::kGateCode) s->tap("puzzlesolved22.N" + std::to_string(d));
  s->tap("puzzlesolved22.ENTERR");
  EXPECT_FALSE(s->flag("puzzlesolved22"));
}

// Every key of the three keypads is a clip with frames; only the hall's two rest their keys on
// frame 1 with the hand cursor, the gate keypad leaves its keys as they come.
TEST_F(Level13Rules, TheGateKeypadsKeysAreClipsThatNothingSets) {
  struct Case {
    Save save;
    const char* pad;
    bool cursor;
  };
  const Case cases[] = {{{"zoom37", {}, {}}, "puzzlesolved22", false},
                        {{"zoom5", {"open9"}, {}}, "puzzlesolved5", true},
                        {{"zoom6", {"open10"}, {}}, "puzzlesolved6", true}};
  for (const Case& c : cases) {
    continueIn(c.save);
    for (const std::string key : {"N0", "N7", "RESET", "ENTERR"}) {
      rt::Clip* k = s->find(std::string(c.pad) + "." + key);
      ASSERT_NE(k, nullptr) << c.pad << " " << key;
      EXPECT_EQ(k->totalFrames(), 2) << c.pad << " " << key;
      EXPECT_EQ(k->currentFrame(), 1) << c.pad << " " << key;
      EXPECT_EQ(k->buttonMode, c.cursor) << c.pad << " " << key;
    }
  }
}

TEST_F(Level13Rules, TheSlideBoardsPaidSkipShowsTheSolvedView200MsLater) {
  continueIn({"zoom24", {}, {}}, true, 25);
  ASSERT_TRUE(s->shown("puzzlesolved15.skip"));
  s->tap("puzzlesolved15.skip");
  ASSERT_TRUE(s->shown("skippanel"));
  s->tap("skippanel.opt.btnok");
  EXPECT_TRUE(s->flag("puzzlesolved15"));
  EXPECT_TRUE(s->store().getBool("puzzlesolved15"));
  s->wait(150);
  EXPECT_EQ(frameOf("puzzlesolved15"), 1) << "the board stays a moment";
  s->wait(100);
  EXPECT_EQ(frameOf("puzzlesolved15"), 2);
  EXPECT_TRUE(s->shown("puzzlesolved15.object33"));
}

// The swap board's picture in room 6 shows the dealt tiles until the board is won, never the
// player's arrangement; then the solved face with the board's reward.
TEST_F(Level13Rules, TheSwapPictureShowsTheDealtTilesUntilTheBoardIsWon) {
  continueIn({"main6", {}, {}});
  EXPECT_EQ(frameOf("copy14"), 1);
  for (std::size_t k = 0; k < codes::kSwapStart.size(); ++k)
    EXPECT_EQ(frameOf("copy14.mc.a" + std::to_string(k + 1)), codes::kSwapStart[k]) << "a" << k + 1;
  continueIn({"main6", {"puzzlesolved14"}, {}});
  EXPECT_EQ(frameOf("copy14"), 2);
  EXPECT_EQ(s->find("copy14.mc"), nullptr);
  EXPECT_TRUE(s->shown("copy14.object32"));
}

// The workshop's cupboard: a tap opens it, the next shuts it, and every visit finds it shut.
TEST_F(Level13Rules, TheWorkshopCupboardOpensAndShutsAndKeepsNothing) {
  continueIn({"main4", {}, {}});
  EXPECT_EQ(frameOf("cupboard1"), 1);
  s->tap("cupboard1.mc");
  s->wait(1500);
  EXPECT_EQ(frameOf("cupboard1"), 12) << "open";
  s->tap("cupboard1.mc");
  s->wait(1500);
  EXPECT_EQ(frameOf("cupboard1"), 1) << "shut again";
  s->tap("cupboard1.mc");
  s->wait(1500);
  s->goTo("main5");
  s->goTo("main4");
  EXPECT_EQ(frameOf("cupboard1"), 1) << "a new visit finds it shut";
}

// The workshop's clock is the level's plain animation: the reveal button sets it going with the
// highlights, and it runs its ten frames once.
TEST_F(Level13Rules, TheRevealButtonRunsTheWorkshopClockOnce) {
  continueIn({"main4", {}, {}});
  EXPECT_EQ(frameOf("zom200"), 1);
  s->tap("open34.mc");
  s->wait(2000);
  EXPECT_EQ(frameOf("zom200"), 10);
}

TEST_F(Level13Rules, TheHandleSendsTheGameToRoom8WhereTheExitEndsTheLevel) {
  continueIn({"zoom39", {}, {{22, 1}}});
  s->drag(22, "zm24");
  s->wait(700);
  EXPECT_EQ(s->label(), "main8");
  s->wait(3500);
  EXPECT_TRUE(s->shown("great"));
}

TEST_F(Level13Rules, AContinueAfterTheHandlePlaysTheEscapeAgain) {
  continueIn({"main8", hits({24}), {}});
  s->wait(3500);
  EXPECT_TRUE(s->shown("great"));
  EXPECT_FALSE(s->shown("zoom39"));
}

// A close-up writes a resume label of no place (zoom45 .. zoom55; the twelfth writes none), so a
// level left in one continues in room 1, or where it was left before the twelfth.
TEST_F(Level13Rules, ALevelLeftInACloseUpContinuesInRoom1OrWhereTheLastPlaceWas) {
  continueIn({"zoom9", {}, {{6, 1}, {30, 1}}});
  s->open(30);
  EXPECT_EQ(s->store().getText("currentlabel"), "zoom9") << "the twelfth close-up writes nothing";
  s->tap("closeBtn1");
  s->open(6);
  EXPECT_EQ(s->store().getText("currentlabel"), "zoom46");
  s->reload();
  s->continueGame();
  EXPECT_EQ(s->label(), "main1");
}

// ---- the codes the items carry on their pictures

// The numbers a picture's text shows, line by line: digits side by side, larger numbers apart.
std::vector<std::vector<int>> numbersShown(const std::string& text) {
  std::vector<std::vector<int>> lines(1);
  std::string number;
  auto end = [&] {
    if (!number.empty()) lines.back().push_back(std::stoi(number));
    number.clear();
  };
  const bool spaced = text.find(' ') != std::string::npos;
  for (char c : text) {
    if (c == '\n') {
      end();
      lines.emplace_back();
    } else if (c == ' ') {
      end();
    } else {
      number += c;
      if (!spaced) end();
    }
  }
  end();
  return lines;
}

// An item whose picture shows a code, and the lock that code must open.
struct ShownCode {
  const char* name;
  int item;
  Save save;
  const char* lock;    // the dial lock or keypad, named by the flag it sets
  int line = -1;       // the line of the picture the lock takes (-1: all of them, in order)
  bool keypad = false;
  int opener = 0;      // an item dropped on the lock first (0: none)
};

class Level13ShownCodes : public Level13Rules, public ::testing::WithParamInterface<ShownCode> {};

// What the picture shows is what the lock takes: set on the lock, it opens it.
TEST_P(Level13ShownCodes, TheCodeOnTheItemsPictureOpensItsLock) {
  const ShownCode& c = GetParam();
  const engine::LevelSpec& spec = *levels::level13::level().spec();
  ASSERT_TRUE(spec.itemLooks.count(c.item)) << "item " << c.item << " has a look";
  const auto lines = numbersShown(spec.itemLooks.at(c.item).text);
  std::vector<int> code;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (c.line < 0 || static_cast<int>(k) == c.line) code.insert(code.end(), lines[k].begin(), lines[k].end());
  ASSERT_FALSE(code.empty());
  continueIn(c.save);
  std::string lock = c.lock;
  if (c.opener) {
    s->drag(c.opener, "zm3");
    lock = "zm3";  // the cabinet's dials are its door's own
  }
  if (c.keypad) {
    if (s->shown(lock + ".mc")) {  // a cover over the keys
      s->tap(lock + ".mc");
      s->wait(600);
    }
    for (int d : code) s->tap(lock + ".N" + std::to_string(d));
    s->tap(lock + ".ENTERR");
  } else {
    s->setDials(lock, code);
  }
  EXPECT_TRUE(s->flag(c.lock)) << "the code " << ::testing::PrintToString(code) << " leaves " << c.lock << " shut";
}

INSTANTIATE_TEST_SUITE_P(
    Level13, Level13ShownCodes,
    ::testing::Values(
        ShownCode{"TheBoxedObjectShowsTheCabinetsTwelveDials", 6, {"zoom3", {}, {{6, 1}, {8, 1}}}, "puzzlesolved3", -1, false, 8},
        ShownCode{"TheBrokenBoxsClueShowsTheShelfDials", 9, {"zoom12", {"obj_taken9"}, {{9, 1}}}, "puzzlesolved10"},
        ShownCode{"TheDrawersClueShowsTheSixDials", 30, {"zoom10", {"obj_taken41"}, {{30, 1}}}, "puzzlesolved9"},
        ShownCode{"TheCupboardClueShowsItsDials", 17, {"zoom32", {"obj_taken17"}, {{17, 1}}}, "puzzlesolved20"},
        ShownCode{"TheMazesClueShowsTheLeftKeypad", 10, {"zoom5", {}, {{10, 1}}}, "puzzlesolved5", 0, true},
        ShownCode{"TheMazesClueShowsTheRightKeypad", 10, {"zoom6", {}, {{10, 1}}}, "puzzlesolved6", 1, true},
        ShownCode{"TheStandsClueShowsTheGateKeypad", 20, {"zoom37", {}, {{20, 1}}}, "puzzlesolved22", -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::test
