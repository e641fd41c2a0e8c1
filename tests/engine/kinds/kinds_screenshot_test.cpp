// What each kind draws, unsolved and solved: the pictures are written to build/screenshots/kinds
// for a person to look at, and the checks look at regions of pixels: a dial's face holds ink, a
// solved view shows the opened colour, a selected tile glows, a reward shows beside the opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/kinds/animation_clip.h"
#include "engine/kinds/hotspot_highlight.h"
#include "engine/kinds/hotspot_reveal_button.h"
#include "engine/kinds/kind_art.h"
#include "engine/kinds/language_art.h"
#include "engine/kinds/link_button.h"
#include "engine/kinds/one_time_panel.h"
#include "engine/kinds/rattling_door.h"
#include "engine/kinds/plain_button.h"
#include "engine/kinds/scene_switch.h"
#include "engine/kinds/social_link_button.h"
#include "engine/kinds/walkthrough_button.h"
#include "tests/engine/kinds/screenshot_fixture.h"
#include "tests/engine/kinds/level1_rows.h"

namespace engine::test {
namespace {

// The zero count of the solved colour before the win gives the later count its meaning: the same
// region has to go from none to over 10000 pixels. Both pictures are taken from one clip, so the
// change comes from the taps alone.
TEST_F(KindsScreenshotTest, DialLockShowsItsDigitsThenItsOpening) {
  auto params = level1DialLocks()[3].params;  // Symbol24copy_85: 14, 10, 15
  auto lock = show<DialLock>(params);
  // Three taps bring dial 2 from its first frame to frame 4. That is short of its accepted 10, so
  // the lock is still shut for the first picture.
  for (int i = 0; i < 3; ++i) tap(*lock->dial(2));
  shoot("dial_lock_unsolved");
  EXPECT_GT(dark(inner(bounds(*lock->dial(2)), 8)), 30);  // the digit "4"
  EXPECT_GT(count(inner(bounds(*lock->dial(1)), 8), kind_art::kKey), 100);
  EXPECT_EQ(count(bounds(*lock), kind_art::kSolved), 0);

  // The taps are counted from where the dial stands now, not from 1, because dial 2 has already
  // been moved. It needs 10 - 4 = 6 more taps, and starting over from 1 would carry it past its
  // accepted frame.
  for (int i = 1; i <= 3; ++i)
    for (int f = lock->dial(i)->currentFrame(); f < params.dials[i - 1].accepted.front(); ++f) tap(*lock->dial(i));
  advance(200);
  shoot("dial_lock_solved");
  EXPECT_GT(count(bounds(*lock), kind_art::kSolved), 10000);
  EXPECT_GT(count(bounds(*lock->child("object11")), art::kItem), 1000);  // the reward, drawn as an item tag
}

// The same button region is counted before and after one tap, with no wait on the clock, so the
// switch has to show its new position at once.
TEST_F(KindsScreenshotTest, TapSwitchShowsItsPosition) {
  auto sw = show<TapSwitch>(level1TapSwitch());
  shoot("tap_switch_off");
  EXPECT_EQ(count(bounds(*sw->button()), kind_art::kSolved), 0);
  tap(*sw->button());
  shoot("tap_switch_on");
  EXPECT_GT(count(bounds(*sw->button()), kind_art::kSolved), 500);
}

// No tap is made here. The flag is stored, the first clip is destroyed and a second one is built,
// so the thrown look has to come from the stored flag when the clip is shown.
TEST_F(KindsScreenshotTest, SceneSwitchShowsOffThenThrown) {
  auto sw = show<SceneSwitch>(SceneSwitchParams{"open7", "main1"});
  shoot("scene_switch_off");
  EXPECT_EQ(count(bounds(*sw), kind_art::kSolved), 0);
  level->set("open7");
  sw->removeAndDestroy();
  sw = show<SceneSwitch>(SceneSwitchParams{"open7", "main1"});
  shoot("scene_switch_thrown");
  EXPECT_GT(count(bounds(*sw), kind_art::kSolved), 500);
}

// Pressing buttons 1 to 6 in rising order is the sequence that opens this lock. Button 42 is read
// but not pressed, since a press outside the sequence would be part of the input.
TEST_F(KindsScreenshotTest, SequenceLockShowsItsButtonsThenItsOpening) {
  level->set("obj_hit5");
  auto lock = show<SequenceLock>(level1SequenceLock());
  shoot("sequence_lock_unsolved");
  EXPECT_GT(dark(inner(bounds(*lock->button(42)), 6)), 20);  // "42"
  for (int b = 1; b <= 6; ++b) tap(*lock->button(b));
  advance(200);
  shoot("sequence_lock_solved");
  EXPECT_GT(count(bounds(*lock), kind_art::kSolved), 10000);
}

// Three clips are built in turn over one level: the reader with no flags stored, the page once the
// two flags are there, and the open face after the code. What a visit shows therefore depends on
// what the level has stored, and the flags must be set before the clip is built.
TEST_F(KindsScreenshotTest, KeypadShowsItsReaderItsTypedDigitsAndItsOpenFace) {
  auto pad = show<CodeKeypad>(level1Keypad());
  shoot("keypad_reader");
  EXPECT_GT(count(bounds(*pad), kind_art::kWell), 2000);
  leave(*pad);
  level->set("obj_hit4");
  level->set("obj_taken3");
  pad = show<CodeKeypad>(level1Keypad());
  // The code 34685 is typed in two parts, so that the picture catches the display half filled. The
  // keys 8 and 5 complete it after the checks.
  for (int d : {3, 4, 6}) tap(*pad->digitKey(d));
  shoot("keypad_page");
  EXPECT_GT(count(bounds(*pad->child("txt")), kind_art::kAccent, 40), 50);  // "346"
  EXPECT_GT(dark(inner(bounds(*pad->digitKey(7)), 8)), 20);
  for (int d : {8, 5}) tap(*pad->digitKey(d));
  tap(*pad->child("ENTERR"));
  // The pad is left straight after the entry without advancing the clock, so the solved picture
  // shows how a new visit opens and not how the old clip changes over.
  leave(*pad);
  pad = show<CodeKeypad>(level1Keypad());
  shoot("keypad_solved");
  EXPECT_GT(count(bounds(*pad), kind_art::kSolved), 10000);
}

TEST_F(KindsScreenshotTest, SwapBoardShowsItsTilesAndItsSelectionGlow) {
  auto board = show<SwapBoard>(level1SwapBoard());
  shoot("swap_board_unselected");
  const rt::Rect cell = bounds(*board->cell(5));
  // The sample lies 3 px left of the cell at half its height, outside the tile itself, so it picks
  // up the glow around the cell and not the tile's own colour. The same point is read again after
  // the tap.
  const int before = brightness(static_cast<int>(cell.x) - 3, static_cast<int>(cell.y + cell.h / 2));
  EXPECT_GT(count(inner(cell, 6), kind_art::pieceColour(4)), 500);  // a5 holds tile 4
  tap(*board->cell(5));
  shoot("swap_board_selected");
  const int after = brightness(static_cast<int>(cell.x) - 3, static_cast<int>(cell.y + cell.h / 2));
  EXPECT_GT(after, before + 40);
  // A second tap on the same cell drops the selection, so that the solution's first pair starts
  // with nothing selected.
  tap(*board->cell(5));
  for (auto [a, b] : swapBoardSolution()) {
    tap(*board->cell(a));
    tap(*board->cell(b));
    // Time for one swap to finish before the next pair is tapped.
    advance(500);
  }
  // The board first gets time to settle after the last swap, then eight frames in which its
  // opening can play before the picture is taken.
  advance(800);
  playFrames(8);
  shoot("swap_board_solved");
  EXPECT_GT(count(bounds(*board), kind_art::kSolved), 10000);
  EXPECT_GT(count(bounds(*board->child("object3")), art::kItem), 1000);  // the reward, drawn as an item tag
}

TEST_F(KindsScreenshotTest, SlideBoardShowsPiecesAndHoles) {
  auto board = show<SlideBoard>(level1SlideBoard(true));
  level->shell = true;
  shoot("slide_board_unsolved");
  EXPECT_GT(count(inner(bounds(*board->cell(5)), 4), kind_art::kWell), 1000);       // a hole
  EXPECT_GT(count(inner(bounds(*board->cell(1)), 6), kind_art::pieceColour(2)), 500);  // piece 2
  // In this form a move takes two taps, the piece and then the hole it goes to. The moves have to
  // be made in the listed order, since each one changes where the holes are.
  for (auto [piece, hole] : slideBoardSolution()) {
    tap(*board->cell(piece));
    tap(*board->cell(hole));
    advance(500);
  }
  advance(800);
  shoot("slide_board_solved");
  EXPECT_GT(count(bounds(*board), kind_art::kSolved), 10000);
}

TEST_F(KindsScreenshotTest, SkipButtonIsDrawnInsideTheShell) {
  // The shell is switched on before the board is shown, so that the board is built with its skip
  // button on view.
  level->shell = true;
  auto board = show<SlideBoard>(level1SlideBoard(true));
  shoot("slide_board_skip_copy");
  EXPECT_GT(count(bounds(*board->child("skip")), kind_art::kAccent), 500);
}

// Eight pieces go to the spots of the same number. The first picture is taken after three, when
// spot 5 is still empty and shows its well, and the second straight after the eighth drop, with no
// wait.
TEST_F(KindsScreenshotTest, DragPlacementShowsPiecesSpotsAndItsOpening) {
  level->set("open3");
  auto tray = show<DragPlacement>(level1DragPlacement());
  for (int k = 1; k <= 3; ++k) drag(*tray->piece(k), centre(*tray->spot(k)));
  shoot("drag_placement_unsolved");
  EXPECT_GT(count(bounds(*tray->piece(1)), kind_art::kAccent), 500);
  EXPECT_GT(count(bounds(*tray->spot(5)), kind_art::kWell), 500);
  for (int k = 4; k <= 8; ++k) drag(*tray->piece(k), centre(*tray->spot(k)));
  shoot("drag_placement_solved");
  EXPECT_GT(count(bounds(*tray), kind_art::kSolved), 10000);
}

TEST_F(KindsScreenshotTest, RevealButtonFlashesItsHighlights) {
  auto highlight = std::make_shared<HotspotHighlight>();
  // The button finds its highlight by this name, so it must match the one in the button's
  // parameters.
  highlight->setName("zom5");
  highlight->setBox({300, 200, 80, 80});
  level->addChild(highlight);
  auto button = show<HotspotRevealButton>(HotspotRevealParams{"open36", {{"zom5"}}});
  shoot("reveal_idle");
  EXPECT_EQ(count(bounds(*highlight), kind_art::kFlash), 0);
  tap(*button->child("mc"));
  playFrames(3);
  shoot("reveal_flashing");
  // The region is the highlight's 80 by 80 box with 10 px added on each side, so a flash that
  // spreads past the box is counted too.
  EXPECT_GT(count({290, 190, 100, 100}, kind_art::kFlash, 40), 300);
}

// A tap on the handle of a locked door must be seen: the handle shakes while the door rattles and
// is back in its place once the door rests again.
TEST_F(KindsScreenshotTest, RattlingDoorShakesItsHandle) {
  RattlingDoorParams params;
  params.target = {.flag = "obj_hit7", .frames = RattlingDoorParams::kRattleEnd + 2, .caption = "Door"};
  auto door = show<RattlingDoor>(params, {100, 60});
  door->w = 200;
  door->h = 300;
  door->gotoAndStop(1);
  rt::Clip& handle = *door->child("mc");
  // The resting place is measured after the door has been resized and sent back to frame 1.
  // Measured earlier, it would belong to a door of another size.
  const rt::Rect home = bounds(handle);
  // Draws the stage afresh and walks right along the handle's middle row, from 10 px left of its
  // resting place, to the first pixel close to the handle's grey. A handle shifted 3 px to the
  // right gives a result 3 higher; -1 means that no such pixel was found.
  const auto leftmostHandlePixel = [&] {
    canvas.clear(rt::Colour::hex(rt::kStageBackground));
    rt::renderTree(stage(), canvas);
    for (int x = static_cast<int>(home.x) - 10; x < static_cast<int>(home.x + home.w); ++x)
      if (count({double(x), home.y + home.h / 2, 1, 1}, 0x8A8F98, 8) > 0) return x;
    return -1;
  };
  const int atRest = leftmostHandlePixel();
  ASSERT_GE(atRest, 0);
  tap(handle);
  std::set<int> seen;
  for (int frame = 0; frame < 8; ++frame) {
    playFrames(1);
    ASSERT_TRUE(door->rattling());
    seen.insert(leftmostHandlePixel());
  }
  shoot("rattling_door_mid_rattle");
  EXPECT_GE(seen.size(), 2u) << "the handle moves from frame to frame";
  // Two positions of which one is the resting place are not enough. With rest at 40, {40, 43}
  // fails, while {37, 43} and {37, 40, 43} pass.
  EXPECT_TRUE(seen.count(atRest) == 0 || seen.size() > 2) << "the handle leaves its place";
  // Eight frames have already been played, so a full rattle's length on top of them is sure to run
  // past its end.
  playFrames(RattlingDoorParams::kRattleEnd);
  EXPECT_EQ(door->currentFrame(), 1);
  EXPECT_EQ(leftmostHandlePixel(), atRest);
}

TEST_F(KindsScreenshotTest, PropsAndLinksAreDrawn) {
  // The panel first: it darkens the level's area behind it, as a panel over a place does.
  auto panel = show<OneTimePanel>(OneTimePanelParams{"open20"}, {300, 20});
  auto anim = show<AnimationClip>(AnimationClipParams{.last = 5, .caption = "Drawer"}, {20, 20});
  auto plain = show<PlainButton>(PlainButtonParams{.caption = "Door"}, {20, 120});
  auto lang = show<LanguageArt>(LanguageArtParams{}, {20, 260});
  auto walk = show<WalkthroughButton>(WalkthroughButtonParams::forLevel(1), {20, 340});
  auto social = show<SocialLinkButton>(SocialLinkButtonParams{"faceBtn", "facebookfunc", "social.page.3", "f"},
                                       {200, 340});
  LinkButtonParams site;
  site.caption = "More games";
  auto link = show<LinkButton>(site, {300, 340});
  // From frame 2 to the last frame, 5, is three steps, so five frames leave the bar finished.
  anim->gotoAndPlay(2);
  playFrames(5);
  shoot("props_and_links");
  EXPECT_GT(count(bounds(*anim), kind_art::kAccent), 300);  // the finished bar
  EXPECT_GT(dark(inner(bounds(*plain), 6)), 20);       // "Door"
  EXPECT_GT(count(bounds(*panel), kind_art::kPanelEdge), 5000);
  EXPECT_GT(dark(bounds(*lang)), 100);                 // "Escape"
  // Pointers to the base class let one loop check three different kinds, and the kind's name in
  // the message tells which one failed.
  for (const rt::Clip* c : std::initializer_list<const rt::Clip*>{walk.get(), social.get(), link.get()})
    EXPECT_GT(count(bounds(*c), kind_art::kLink), 300) << c->kind();
}

}  // namespace
}  // namespace engine::test
