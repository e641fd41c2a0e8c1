// Every screen and panel draws itself legibly: the texts a player must read are drawn on the
// stage and nothing is painted over them afterwards. Each screen is also written as a PNG for a
// person to look at (shell-screens/ in the test's working folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/canvas.h"
#include "runtime/headless/layout_check.h"
#include "runtime/headless/offscreen_canvas.h"
#include "shell_fixture.h"

namespace shell::test {
namespace {

// An offscreen canvas that also remembers, in drawing order, each text and each filled shape.
class RecordingCanvas : public rt::OffscreenCanvas {
 public:
  struct Op {
    bool isText;
    std::string text;
    rt::Rect box;
    std::uint8_t alpha;
  };
  // The order is the point: an entry with a higher index was painted later and can hide an earlier
  // one.
  std::vector<Op> ops;

 protected:
  // Each override notes the call and then passes it on to the base class, so the saved PNG still
  // shows the full picture.
  void deviceFillRect(const rt::Rect& r, rt::Colour c) override {
    ops.push_back({false, "", r, c.a});
    OffscreenCanvas::deviceFillRect(r, c);
  }
  void deviceFillRoundRect(const rt::Rect& r, double radius, rt::Colour c) override {
    ops.push_back({false, "", r, c.a});
    OffscreenCanvas::deviceFillRoundRect(r, radius, c);
  }
  void deviceFillEllipse(const rt::Rect& r, rt::Colour c) override {
    ops.push_back({false, "", r, c.a});
    OffscreenCanvas::deviceFillEllipse(r, c);
  }
  void deviceText(const std::string& s, const rt::Rect& box, double size, rt::Colour c, rt::Align align,
                  bool bold) override {
    ops.push_back({true, s, box, c.a});
    OffscreenCanvas::deviceText(s, box, size, c, align, bold);
  }
};

// Shared area of two boxes, 0 when they are apart or only touch. {0, 0, 100, 20} and {90, 10, 50,
// 50} share 10 x 10 = 100. Both sides are tested because two negative ones would multiply to a
// positive area.
double overlap(const rt::Rect& a, const rt::Rect& b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

class ScreensArtTest : public ShellTest {
 protected:
  // Draws the stage and checks each text is drawn on it, opaque, and not covered later.
  void expectLegible(const std::string& screen, const std::vector<std::string>& texts) {
    RecordingCanvas canvas;
    canvas.clear(rt::Colour::hex(0x000000));
    rt::renderTree(runtime->stage(), canvas);
    std::filesystem::create_directories("shell-screens");
    canvas.savePng("shell-screens/" + screen + ".png");
    // A text may be drawn several times; one readable copy is enough, so the search goes on past
    // hidden or faint ones.
    for (const std::string& want : texts) {
      bool seen = false;
      for (std::size_t i = 0; i < canvas.ops.size() && !seen; ++i) {
        const auto& op = canvas.ops[i];
        // The whole string must match: "25" is not found inside "Buy for 25".
        if (!op.isText || op.text != want || op.alpha < 200) continue;
        rt::Rect stage{0, 0, 800, 480};
        // At least 90% of the box must lie on the stage. A 100 x 20 box at x = -5 keeps 1900 of
        // 2000 and passes; at x = -15 it keeps 1700 and fails.
        if (overlap(op.box, stage) < op.box.w * op.box.h * 0.9) continue;
        bool covered = false;
        for (std::size_t j = i + 1; j < canvas.ops.size(); ++j) {
          const auto& later = canvas.ops[j];
          // A later shape hides the text if its alpha is above 120 and it covers more than 30% of
          // the box. Shapes are measured one by one, so two that cover 20% each do not add up, and
          // later texts are not counted.
          if (!later.isText && later.alpha > 120 && overlap(later.box, op.box) > op.box.w * op.box.h * 0.3)
            covered = true;
        }
        seen = !covered;
      }
      EXPECT_TRUE(seen) << screen << ": \"" << want << "\" is not readable";
    }
    // The layout check covers the whole stage, so a screen can fail here even when each listed
    // text is readable.
    for (const std::string& fault : rt::checkLayout(runtime->stage(), screen)) ADD_FAILURE() << fault;
  }
};

TEST_F(ScreensArtTest, EveryScreenAndPanelIsReadable) {
  // An unusual number, so finding "1275" on a screen means that the balance is drawn there and not
  // some price.
  seed("coinPoint", 1275);
  boot(6);
  advance(2500);
  expectLegible("intro", {"Quindaris"});
  // Comes on top of the 2500 ms already spent, so the intro has surely run out.
  advance(kIntroMs);
  expectLegible("level_select", {"Choose a level", "Level", "1", "2", "3", "Free", "250", "300", "1275", "Coins",
                                 "Earn coins", ">", "Page 1 / 5", "Another game", "Rate this game"});
  tap("nextlevel");
  advance(600);
  expectLegible("level_select_page2", {"4", "5", "6", "400", "425", "450", "<", ">", "Page 2 / 5"});
  tap("earn_bt");
  expectLegible("earn_panel_tab1",
                {"Earn coins", "Daily", "Share", "More", "Daily spin", "Watch a video", "1275", "X"});
  tap("purchasepanel.bt2");
  advance(600);
  expectLegible("earn_panel_tab2", {"Share the game", "Sign in"});
  tap("purchasepanel.bt3");
  advance(600);
  expectLegible("earn_panel_tab3", {"Follow us", "Tell a friend"});
  tap("purchasepanel.bt1");
  advance(600);
  tap("purchasepanel.coinoption.mc1");
  expectLegible("spin_panel", {"Daily spin", "25", "Tap to spin"});
  // Uses up the spin of the day, so opening the same offer again must bring the notice instead of
  // the wheel.
  tap("spinPanel.spinbt");
  advance(1000);
  tap("spinPanel.close_bt");
  tap("purchasepanel.coinoption.mc1");
  expectLegible("offer_used_notice", {"Used today. Try tomorrow!", "OK"});
}

TEST_F(ScreensArtTest, GameScreenAndItsPanelsAreReadable) {
  // 40 covers the walkthrough's 25 coins and level 1 is free, so the buy text appears first.
  // Lowering the balance to 10 later makes the same button show the earn text.
  seed("coinPoint", 40);
  // Without this address the button would read "No walkthrough" and the panels below could not be
  // reached.
  setting("walkthrough.1", "https://example.org/walk?title=room-01");
  bootToLevelSelect();
  runtime->modules() = rt::ModuleRegistry();  // no module: the loading screen stays
  startLevel(1);
  expectLegible("game_loading", {"Loading", "Menu", "Walkthrough", "40"});
  tap("Menu_bt");
  expectLegible("option_panel", {"Options", "Music: on", "Level select", "Main menu", "Earn coins", "Close"});
  tap("optionPanel.mute_mc");
  expectLegible("option_panel_muted", {"Music: off"});
  tap("optionPanel.closebt");
  tap("walkthrough_bt");
  expectLegible("walkthrough_buy", {"Walkthrough", "Open the walkthrough for 25 coins?", "Buy for 25", "40", "X"});
  tap("walkpanel.close_bt");
  main->coinPoint() = 10;
  tap("walkthrough_bt");
  expectLegible("walkthrough_earn", {"Not enough coins: 25 needed.", "Earn coins", "10"});
}

TEST_F(ScreensArtTest, DialogsNoticesAndRewardsAreReadable) {
  bootToLevelSelect();
  // Sent before the dialog opens, so one picture checks both the dialog and the network notice.
  rt::fireServiceEvent(runtime->services(), "network", "down");
  backKey();
  expectLegible("back_dialog_leave_game", {"Leave the game?", "Yes", "No", "No network connection"});
  tap("gamesClose_mc.no_btn");
  startLevel(1);
  finishLevel();
  expectLegible("completion_reward", {"+20 coins", "Level completed!"});
  // Lets the reward message pass before the next level is started.
  advance(3000);
  // The balance does not matter here, since a level starts even when its price is not covered.
  startLevel(2);
  backKey();
  expectLegible("back_dialog_leave_level", {"Leave this level?", "Yes", "No"});
  tap("gamesClose_mc.yes_btn");
  advance(50);
  fakes.social->isDeviceShareAvailable = false;
  tap("earn_bt");
  tap("purchasepanel.bt3");
  advance(600);
  tap("purchasepanel.coinoption.mc11");
  expectLegible("cannot_share_notice", {"This device cannot share.", "OK"});
  tap("purchasepanel.notsup.close_bt");
  tap("purchasepanel.close_bt");
  // Jumps straight to the closing screen, which spares the test from playing through the levels.
  main->gotoAndStop(5);
  expectLegible("play_again", {"Well done!", "Play again", "More games"});
}

// The notices must be on the offers as soon as the panel or tab shows. The switches are flipped
// back while the panel is closed, so the second opening proves that the texts are worked out anew.
TEST_F(ScreensArtTest, AnOfferThatCannotWorkHereSaysSoOnItsFaceBeforeATap) {
  bootToLevelSelect();
  fakes.adverts->isSupported = false;
  fakes.social->isDeviceShareAvailable = false;
  tap("earn_bt");
  expectLegible("earn_panel_no_videos", {"Watch a video", "Videos are not available here.", "Spin the wheel: 25 coins"});
  tap("purchasepanel.bt3");
  advance(600);
  expectLegible("earn_panel_no_device_share", {"Tell a friend", "Sharing is not available here.",
                                               "Follow us", "This page is not available here."});
  tap("purchasepanel.close_bt");
  fakes.adverts->isSupported = true;
  fakes.social->isDeviceShareAvailable = true;
  tap("earn_bt");
  expectLegible("earn_panel_with_videos", {"Earn 25 coins"});
  // expectLegible can only prove that a text is there; this loop proves that the notice is gone.
  for (const std::string& text : rt::textsShown(runtime->stage()))
    EXPECT_NE(text, Main::kVideoUnavailable) << "videos work on this build";
}

// No walkthrough address is set here, unlike in the game screen test, so the button itself has to
// say so.
TEST_F(ScreensArtTest, TheWalkthroughButtonSaysWhenThereIsNone) {
  bootToLevelSelect();
  runtime->modules() = rt::ModuleRegistry();
  startLevel(1);
  expectLegible("game_no_walkthrough", {"No walkthrough"});
}

}  // namespace
}  // namespace shell::test
