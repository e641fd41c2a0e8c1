// The game screen: loading the chosen level module into `mc`, watching it for its end, the end's
// advance and first-completion reward, leaving early, and the option panel.
#include <memory>
#include <string>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/art.h"
#include "shell/balance_text.h"
#include "shell/completion_coin_animation.h"
#include "shell/earn_panel.h"
#include "shell/loading_animation.h"
#include "shell/main.h"
#include "shell/option_panel.h"
#include "shell/shell_button.h"
#include "shell/spin_panel.h"
#include "shell/spin_wheel.h"
#include "shell/walk_panel.h"
#include "shell/walkthrough_offer_button.h"

namespace shell {
namespace {

// Lets a placement's factory hand over a panel that is already invisible, so it stays unseen until
// something shows it.
rt::ClipPtr hidden(rt::ClipPtr clip) {
  clip->visible = false;
  return clip;
}

}  // namespace

void Main::placeGameScreen() {
  place({"LoaderAnim", [] { return std::make_shared<LoadingAnimation>(); }, {0, 0, 800, 480}, 4, 4});
  // The balance shows under the loading text; the level covers both once it is on the stage.
  place({"totalcoins", [] { return std::make_shared<BalanceText>(); }, {288, 290, 224, 44}, 4, 4});
  place({"mc", [] { return std::make_shared<rt::Clip>(); }, {0, 0, 0, 0}, 4, 4});
  // The shell's two buttons stand in the level's top row, right of its clock, left of its bar.
  place({"walkthrough_bt", [] { return std::make_shared<WalkthroughOfferButton>(); }, {492, 4, 124, 34}, 4, 4,
         [this](rt::Clip& c) {
           auto& button = static_cast<WalkthroughOfferButton&>(c);
           button.onPress = [this] { walkthrough_Func(); };
           button.available = [this] { return walkthroughAvailable(); };
         }});
  place({"Menu_bt", [] { return std::make_shared<ShellButton>("Menu", art::kButton, 16); }, {622, 4, 84, 34}, 4, 4});
  place({"optionPanel", [] { return hidden(std::make_shared<OptionPanel>()); }, {0, 0, 800, 480}, 4, 4,
         [this](rt::Clip& c) { static_cast<OptionPanel&>(c).onEarn = [this] { earn_btfun(); }; }});
  place({"walkpanel", [] { return hidden(std::make_shared<WalkPanel>()); }, {0, 0, 800, 480}, 4, 4});
  place({"purchasepanel", [] { return hidden(std::make_shared<EarnPanel>()); }, {0, 0, 800, 480}, 4, 4});
  // The wheel sits inside the panel as `spinbt`, so its end handler is hooked through the panel
  // once that is built.
  place({"spinPanel", [] { return hidden(std::make_shared<SpinPanel>()); }, {0, 0, 800, 480}, 4, 4,
         [this](rt::Clip& c) { c.childAs<SpinWheel>("spinbt")->onEnd = [this] { endspin(); }; }});
  place({"levelCompletedPlay", [] { return hidden(std::make_shared<CompletionCoinAnimation>()); },
         {290, 120, 0, 0}, 4, 4,
         [this](rt::Clip& c) { static_cast<CompletionCoinAnimation&>(c).onEnd = [this] { checkMyAllOffer(); }; }});
}

// The old module goes before startLoad makes a new loader, and the watch starts last. unloadModule
// cancels any earlier watch, so entering again never leaves two of them polling.
void Main::gameScreenEntry() {
  arrangeDepths();
  unloadModule();  // a module left from before never stays beside the new one
  stop();
  stopAllSounds();
  LoaderAnim()->visible = true;
  conint = 0;
  showBalance();
  child("levelCompletedPlay")->visible = false;
  child("optionPanel")->visible = false;
  rt::Clip* menu = child("Menu_bt");
  menu->buttonMode = true;
  menu->on(rt::PointerType::Press, "Menu_btfun", [this](rt::PointerEvent&) { Menu_btfun(); });
  if (!muteVar) {
    startMusic();
  } else {
    stopMusic();
    // Frame 2 must go with muteVar being true: mutefun2 picks its direction from the frame, so a
    // switch left on frame 1 would mute again on the first tap.
    child("optionPanel")->child("mute_mc")->gotoAndStop(2);
  }
  child("walkpanel")->visible = false;
  startLoad();
  watch_ = rt_.scheduler().everyFrame([this] { checkLastFrame(); }, rt::kShellOwner);
}

void Main::startLoad() {
  loader_ = std::make_unique<rt::Loader>();
  // Only the fifteen module paths are ever built.
  if (lev < 1 || lev > kLevelCount) {
    rt::Log::line("Error ID : 0\nError Message : no level " + std::to_string(lev));
    return;
  }
  // Both handlers are in place before load is called, so an outcome reported during that call
  // would still reach them. The path is the bare number after a fixed prefix: level 7 loads
  // "swf/level7".
  loader_->onComplete = [this](const rt::ClipPtr& root) { completeHandler(root); };
  loader_->onIOError = [this](const std::string& message) { errorHandler(message); };
  if (!loader_->load("swf/level" + std::to_string(lev)))
    rt::Log::line("Error ID : " + std::to_string(loader_->errorCode) + "\nError Message : " + loader_->errorMessage);
}

void Main::completeHandler(const rt::ClipPtr& root) {
  rt::Clip* holder = child("mc");
  if (!holder || screen() != "game" || !root) {
    // Left meanwhile: a late completion attaches nothing.
    if (loader_) loader_->unload();
    return;
  }
  holder->addChild(root);
}

void Main::errorHandler(const std::string&) { rt::Log::line("In IO ErrorEvent Handler"); }

// Runs on every frame while the game screen is up and does nothing until the loader has content.
// The end is found by polling the frame label, so the module needs no callback into the shell.
void Main::checkLastFrame() {
  if (!loader_ || !loader_->content()) return;
  rt::Clip* root = loader_->content().get();
  rt::Clip* game = root->child("gameMc");
  // A module without a `gameMc` child is expected to carry the "end" label on its own root.
  if (!game) game = root;
  if (game->currentLabel() != "end") return;
  auto batch = store_.batch();  // the advance and the reward save together
  // This also cancels the watch that is making this very call, so one end is handled once. `root`
  // and `game` belong to the unloaded module and must not be used below.
  unloadModule();
  advanceAfterEnd();
}

void Main::advanceAfterEnd() {
  // Only finishing the furthest level reached moves progress on: with Index 4 and lev 4, Index
  // becomes 5 and level 5 opens. Replaying level 2 then changes neither.
  if (progress.Index == lev) {
    progress.Index = lev + 1;
    progress.levelopen_[static_cast<std::size_t>(lev + 1)] = true;
    storeobject();
    storeobject1();
  }
  // Counts the open levels from 1 upward and stops at the first closed one. With 1 to 5 open, n =
  // 6 resets the count and takes the reward path; with all fifteen open, the count reaches 15 at n
  // = 15 and the game is marked complete. The count must therefore be 0 on entry, which
  // gameScreenEntry sees to.
  for (int n = 1; n <= kLevelCount; ++n) {
    if (!progress.levelopen_[static_cast<std::size_t>(n)]) {
      conint = 0;
      gotoAndStop("level");
      // Comes after the move because it plays the `levelCompletedPlay` of the current screen, and
      // levelSelectEntry hides that clip when level select opens.
      leveCompleteAction();
      return;
    }
    if (++conint == kLevelCount) {
      progress.alllevelCompleted = true;  // no reward is paid on this path
      storeobject();
      storeobject1();
      gotoAndStop("level");
      return;
    }
  }
}

void Main::leveCompleteAction() {
  rt::Log::line("level is Completed");
  if (lev < 1 || lev > kRewardedLevels) return;
  // Held by reference, so setting `paid` below marks the stored entry itself. That mark is what
  // limits a level to one reward however often it is replayed.
  auto& paid = progress.levelCompletedPoints_[static_cast<std::size_t>(lev)];
  if (paid || progress.alllevelCompleted) return;
  auto batch = store_.batch();  // the coins and the paid mark reach the disk together
  if (rt::Clip* anim = child("levelCompletedPlay")) {
    anim->visible = true;
    anim->gotoAndPlay(2);
  }
  progress.coinPoint += kCompletionReward;
  // This figure is only logged, 300 for level 3; the coins paid are kCompletionReward, the same
  // for each rewarded level.
  rt::Log::line("levelscore--->" + std::to_string(100 * lev));
  Updatefun();
  paid = true;
  storeobject1();
}

// Stops the watch, then the loader, then empties `mc`, and drops the loader last. Each step checks
// that there is something to undo, so entry, an end and leaving can all call it, even one after
// another.
void Main::unloadModule() {
  if (watch_) {
    rt_.scheduler().cancel(watch_);
    watch_ = 0;
  }
  if (loader_) {
    loader_->close();   // a pending load is abandoned: its completion never arrives
    loader_->unload();  // a loaded module goes with its steps, sounds and listeners
  }
  if (rt::Clip* holder = child("mc")) {
    while (holder->numChildren() > 0) {
      // The copied pointer keeps the clip alive while it is being taken out of its parent. The
      // loop ends only because each removal shrinks the holder.
      rt::ClipPtr last = holder->children().back();
      last->removeAndDestroy();
    }
  }
  loader_.reset();
}

void Main::leaveLevel() { unloadModule(); }

// ---- option panel

void Main::Menu_btfun() {
  rt::Clip* panel = child("optionPanel");
  if (!panel) return;
  panel->visible = true;
  struct Hook {
    const char* name;
    void (Main::*handler)();
    const char* handlerName;
  };
  static const Hook hooks[] = {{"mute_mc", &Main::mutefun2, "mutefun2"},
                               {"levelSelect", &Main::levelSelectfun, "levelSelectfun"},
                               {"menubt", &Main::menubtfun, "menubtfun"},
                               {"closebt", &Main::closebtfun, "closebtfun"}};
  for (const auto& hook : hooks) {
    rt::Clip* control = panel->child(hook.name);
    control->buttonMode = true;
    // The member pointer is copied into the lambda, which runs on a later tap, long after this
    // loop is over.
    auto handler = hook.handler;
    control->on(rt::PointerType::Release, hook.handlerName, [this, handler](rt::PointerEvent&) { (this->*handler)(); });
  }
}

void Main::mutefun2() {
  rt::Clip* mute = panelChild("optionPanel", "mute_mc");
  if (!mute) return;
  // The switch's frame, not muteVar, decides which way to go, so both are changed together here.
  if (mute->currentFrame() == 1) {
    muteVar = true;
    stopMusic();
    stopAllSounds();
    mute->gotoAndStop(2);
  } else {
    muteVar = false;
    startMusic();
    mute->gotoAndStop(1);
  }
}

void Main::closebtfun() {
  if (rt::Clip* panel = child("optionPanel")) panel->visible = false;
}

void Main::levelSelectfun() {
  // Unloading comes before the move, while `mc` is still there for unloadModule to find by name
  // and empty.
  leaveLevel();
  gotoAndStop("level");
}

void Main::menubtfun() {
  leaveLevel();
  gotoAndStop("mainpage");
}

}  // namespace shell
