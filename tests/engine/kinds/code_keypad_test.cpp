// The code keypad of level 1 behind its card reader: the run-matching table, the enter test with
// its prerequisite, the win's scene change, and the reader in front of the page.
#include <gtest/gtest.h>

#include "tests/engine/kinds/kinds_fixture.h"
#include "tests/engine/kinds/level1_rows.h"
#include "tests/engine/kinds/level6_rows.h"

namespace engine::test {
namespace {

constexpr int kReset = -1;

struct CodeCase {
  const char* what;
  std::vector<int> keys;  // digits, or kReset
  bool accepted;
  const char* shown;      // the display after the keys (before enter)
};

const CodeCase kCodeCases[] = {
    {"the code", {3, 4, 6, 8, 5}, true, "34685"},
    {"a wrong digit, then the whole code", {9, 3, 4, 6, 8, 5}, true, "934685"},
    {"the first digit twice is refused", {3, 3, 4, 6, 8, 5}, false, "334685"},
    {"only the last run counts", {3, 4, 1, 3, 4, 6, 8, 5}, false, ""},
    {"seven keys ending in the code", {1, 2, 3, 4, 6, 8, 5}, true, "1234685"},
    {"the eighth key clears display and count", {1, 1, 1, 3, 4, 6, 8, 5}, false, ""},
    {"a key past the end is a mismatch", {3, 4, 6, 8, 5, 5}, false, "346855"},
    {"reset, then the code", {3, 4, 6, 8, kReset, 3, 4, 6, 8, 5}, true, "34685"},
    {"reset after the code", {3, 4, 6, 8, 5, kReset}, false, ""},
    {"part of the code", {3, 4, 6, 8}, false, "3468"},
};

class CodeKeypadTest : public KindsTest {
 protected:
  // The keypad with the card already used, so the page shows at once.
  std::shared_ptr<CodeKeypad> openKeypad() {
    level->set("obj_hit4");
    auto pad = show<CodeKeypad>(level1Keypad());
    EXPECT_EQ(pad->currentFrame(), 30);
    return pad;
  }
  void press(CodeKeypad& pad, const std::vector<int>& keys) {
    for (int k : keys) tap(k == kReset ? *pad.child("RESET") : *pad.digitKey(k));
  }
};

TEST_F(CodeKeypadTest, RunMatchingTable) {
  for (const auto& c : kCodeCases) {
    SCOPED_TRACE(c.what);
    fresh();
    level->set("obj_taken3");
    auto pad = openKeypad();
    press(*pad, c.keys);
    EXPECT_EQ(pad->shown(), c.shown);
    tap(*pad->child("ENTERR"));
    EXPECT_EQ(level->stored("puzzlesolved11"), c.accepted);
    EXPECT_EQ(level->removed, c.accepted ? std::vector<int>{3} : std::vector<int>{});
    advance(300);
    EXPECT_EQ(level->labels, c.accepted ? std::vector<std::string>{"main4"} : std::vector<std::string>{});
    EXPECT_FALSE(level->locked);  // the keypad's win takes no lock
  }
}

TEST_F(CodeKeypadTest, KeysAndEnterSoundButResetIsSilent) {
  level->set("obj_taken3");
  auto pad = openKeypad();
  press(*pad, {1, 2, kReset});
  tap(*pad->child("ENTERR"));
  EXPECT_EQ(level->sounds, (std::vector<std::string>{"but1", "but1", "but1"}));
}

TEST_F(CodeKeypadTest, RightCodeWithoutThePrerequisiteKeepsTheDisplayAndNeedsTypingAgain) {
  auto pad = openKeypad();
  press(*pad, {3, 4, 6, 8, 5});
  tap(*pad->child("ENTERR"));
  EXPECT_FALSE(level->stored("puzzlesolved11"));
  EXPECT_EQ(pad->shown(), "34685");
  level->set("obj_taken3");
  leave(*pad);
  pad = openKeypad();
  EXPECT_EQ(pad->shown(), "");
  tap(*pad->child("ENTERR"));
  EXPECT_FALSE(level->stored("puzzlesolved11"));
}

TEST_F(CodeKeypadTest, SecondEnterAfterAWinAndKeysAfterItDoNothing) {
  level->set("obj_taken3");
  auto pad = openKeypad();
  press(*pad, {3, 4, 6, 8, 5});
  tap(*pad->child("ENTERR"));
  tap(*pad->child("ENTERR"));
  tap(*pad->digitKey(1));
  EXPECT_EQ(pad->shown(), "34685");
  EXPECT_EQ(level->removed, std::vector<int>{3});
  EXPECT_EQ(level->writes, std::vector<std::string>{"puzzlesolved11"});
  advance(1000);
  EXPECT_EQ(level->labels, std::vector<std::string>{"main4"});
}

TEST_F(CodeKeypadTest, ReaderTapShowsItsAnswerAndComesBack) {
  auto pad = show<CodeKeypad>(level1Keypad());
  EXPECT_EQ(pad->currentFrame(), 1);
  EXPECT_EQ(pad->digitKey(1), nullptr);
  tap(*pad->child("mc"));
  EXPECT_EQ(level->sounds, std::vector<std::string>{"draw"});
  EXPECT_TRUE(level->stored("open8"));
  playFrames(10);
  EXPECT_GT(pad->currentFrame(), 1);
  EXPECT_LT(pad->currentFrame(), 21);
  playFrames(15);
  EXPECT_EQ(pad->currentFrame(), 1);
  EXPECT_FALSE(pad->isPlaying());
}

TEST_F(CodeKeypadTest, CardPlaysOnToThePageEvenDuringTheTapAnimation) {
  auto pad = show<CodeKeypad>(level1Keypad());
  tap(*pad->child("mc"));
  playFrames(5);
  // The level's drop rule for the card: flag set, clip played from frame 23.
  level->set("obj_hit4");
  pad->gotoAndPlay(23);
  playFrames(10);
  EXPECT_EQ(pad->currentFrame(), 30);
  EXPECT_FALSE(pad->isPlaying());
  ASSERT_NE(pad->digitKey(0), nullptr);
  EXPECT_EQ(pad->shown(), "");
}

TEST_F(CodeKeypadTest, SolvedKeypadShowsItsLastFrameWhereResetAndEnterOnlySound) {
  level->set("obj_hit4");
  level->set("puzzlesolved11");
  auto pad = show<CodeKeypad>(level1Keypad());
  EXPECT_EQ(pad->currentFrame(), 31);
  EXPECT_EQ(pad->digitKey(3), nullptr);
  tap(*pad->child("ENTERR"));
  tap(*pad->child("RESET"));
  EXPECT_EQ(level->sounds, std::vector<std::string>{"but1"});
  EXPECT_TRUE(level->writes.empty());
  EXPECT_TRUE(level->labels.empty());
}

TEST_F(CodeKeypadTest, LeavingBeforeTheSceneChangeKeepsTheWin) {
  level->set("obj_taken3");
  auto pad = openKeypad();
  press(*pad, {3, 4, 6, 8, 5});
  tap(*pad->child("ENTERR"));
  leave(*pad);
  advance(300);
  EXPECT_TRUE(level->stored("puzzlesolved11"));
  EXPECT_TRUE(level->labels.empty());  // the player went elsewhere first
}

// Level 6's card reader takes no tap; its card plays the opening on to the keypad page.
TEST_F(CodeKeypadTest, ReaderWithoutATapOpensOnlyByItsCard) {
  auto pad = show<CodeKeypad>(level6CardReader());
  EXPECT_EQ(pad->currentFrame(), 1);
  EXPECT_EQ(pad->child("mc"), nullptr);
  level->set("obj_hit10");  // the drop rule sets the flag and plays the reader from frame 2
  pad->gotoAndPlay(2);
  playFrames(12);
  EXPECT_EQ(pad->currentFrame(), 12);
  level->set("obj_taken18");
  press(*pad, {5, 3, 7, 9, 2});
  tap(*pad->child("ENTERR"));
  EXPECT_TRUE(level->stored("puzzlesolved9"));
  EXPECT_EQ(level->removed, std::vector<int>{18});
  advance(300);
  EXPECT_EQ(level->labels, std::vector<std::string>{"main4"});
  leave(*pad);
  pad = show<CodeKeypad>(level6CardReader());
  EXPECT_EQ(pad->currentFrame(), 13);  // the reader passes on to the page, which shows the end
}

// Level 6's exit keypad: clip keys at frame 1 with the hand cursor, on entry and after the win.
TEST_F(CodeKeypadTest, ClipKeysRestOnFrameOneWithTheHandCursor) {
  level->set("obj_taken21");
  auto pad = show<CodeKeypad>(level6ExitKeypad());
  for (const char* key : {"N0", "N5", "N9", "RESET", "ENTERR"}) {
    EXPECT_EQ(pad->child(key)->currentFrame(), 1) << key;
    EXPECT_TRUE(pad->child(key)->buttonMode) << key;
  }
  press(*pad, {9, 5, 2, 7, 9, 1});  // a digit after the code sets the count back to 0
  tap(*pad->child("ENTERR"));
  EXPECT_FALSE(level->stored("puzzlesolved12"));
  press(*pad, {kReset, 9, 5, 2, 7, 9});
  pad->digitKey(9)->gotoAndStop(2);
  tap(*pad->child("ENTERR"));
  EXPECT_TRUE(level->stored("puzzlesolved12"));
  EXPECT_EQ(pad->digitKey(9)->currentFrame(), 1);
  advance(300);
  EXPECT_EQ(level->labels, std::vector<std::string>{"main5"});
}

}  // namespace
}  // namespace engine::test
