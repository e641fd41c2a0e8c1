// The shell root: construction, the timeline of screens, the splash and play-again screens, music,
// lifecycle events, the back key and the network notice.
#include "shell/main.h"

#include <memory>

#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/art.h"
#include "shell/close_dialog.h"
#include "shell/intro_clip.h"
#include "shell/link_button.h"
#include "shell/net_notice.h"
#include "shell/notice_panel.h"
#include "shell/settings_keys.h"
#include "shell/shell_button.h"

namespace shell {
namespace {

// Bottom to top: the order the shell's children keep whatever screen placed them.
const char* const kDepthOrder[] = {
    // screens
    "intro", "LoaderAnim", "totalcoins", "mc", "pagetext", "dragger", "prevlevel", "nextlevel", "earn_bt",
    "ratelink", "storelink", "walkthrough_bt", "Menu_bt", "playag", "more_btn",
    // panels
    "optionPanel", "walkpanel", "purchasepanel", "spinPanel", "levelCompletedPlay", "notice",
    // over every screen
    "adblock", "netcheck", "gamesClose_mc"};

}  // namespace

Main::Main()
    : rt::Clip("Main"),
      rt_(rt::Runtime::current()),
      store_(rt_.stores().open(ProgressStore::kName)),
      startDay_(rt_.dayOfMonth()) {
  setName("Main");
  w = 800;
  h = 480;
  // 1. The screens.
  buildTimeline();
  // 2. The progress store, read key by key, every value checked.
  progress = store_.read();
  // 3. Touches arrive as the pointer's press, release and click: every handler listens to those.
  // 4 to 7. Adverts, push, social, the share addresses.
  startServices();
  // 8. Daily offers used on another day of the month are open again.
  checkshare();
  // 9. The share image.
  loadShareBitmap();
  // 10. Keys.
  rt_.stage().onKey("handleKeys", [this](int code, bool& preventDefault) { handleKeys(code, preventDefault); });
}

Main::~Main() {
  // The runtime may be going down with the stage; only a live, current runtime is told.
  if (!rt::Runtime::exists() || &rt::Runtime::current() != &rt_) return;
  unloadModule();
  if (monitor_) monitor_->stop();
}

void Main::buildTimeline() {
  setFrames(5);
  addLabel(1, "mainpage");
  addLabel(3, "level");
  addLabel(4, "game");
  placeEverywhere();
  place({"intro", [] { return std::make_shared<IntroClip>(); }, {0, 0, 800, 480}, 1, 1, [this](rt::Clip& c) {
           static_cast<IntroClip&>(c).onDone = [this] { gotoAndPlay(2); };
         }});
  placeLevelSelect();
  placeGameScreen();
  placePlayAgain();
  setScript(1, [this] { splashEntry(); });
  setScript(2, [this] {
    stop();
    gotoAndStop("level");
  });
  setScript(3, [this] { levelSelectEntry(); });
  setScript(4, [this] { gameScreenEntry(); });
  setScript(5, [this] { playAgainEntry(); });
}

void Main::placeEverywhere() {
  // The advert cover has no box and no art: it only marks where the banner's cover lies.
  place({"adblock", [] { return std::make_shared<rt::Clip>(); }, {}, 1, 5});
  // The notice sits at the stage's foot, clear of the earn panel's face above it.
  place({"netcheck", [] { return std::make_shared<NetNotice>(); }, {250, NetNotice::kTop, 0, 0}, 1, 5});
  place({"notice", [] { return std::make_shared<NoticePanel>(""); }, {240, 160, 320, 160}, 1, 5,
         [](rt::Clip& c) { c.visible = false; }});
  place({"gamesClose_mc", [] { return std::make_shared<CloseDialog>(); },
         {CloseDialog::kShownX, CloseDialog::kParkedY, 440, 220}, 1, 5,
         [](rt::Clip& c) { static_cast<CloseDialog&>(c).park(); }});
}

void Main::placePlayAgain() {
  place({"playag", [] { return std::make_shared<ShellButton>("Play again", art::kGood, 22); }, {290, 220, 220, 60},
         5, 5});
  place({"more_btn", [] { return std::make_shared<ShellButton>("More games", art::kButton, 22); },
         {290, 300, 220, 60}, 5, 5});
}

void Main::arrangeDepths() {
  for (const char* name : kDepthOrder)
    if (rt::Clip* c = child(name)) bringToFront(c);
}

std::string Main::setting(const char* key) const { return rt_.settings().get(key); }

// ---- screens

void Main::splashEntry() {
  arrangeDepths();
  unloadModule();  // nothing is hosted off the game screen
  init1();
  child("netcheck")->visible = false;
  stop();
  // The runtime shows the stage whole in any window, keeping its proportions (bars beside or above).
  auto& life = rt_.lifecycle();
  life.setIdleThreshold(kIdleMs);
  life.on(rt::LifecycleEvent::Idle, "userIdele", [this] { userIdele(); }, rt::kShellOwner);
  life.on(rt::LifecycleEvent::Present, "userActive", [this] { userActive(); }, rt::kShellOwner);
  life.on(rt::LifecycleEvent::Deactivate, "deActivate", [this] { deActivate(); }, rt::kShellOwner);
  life.on(rt::LifecycleEvent::Activate, "activate", [this] { activate(); }, rt::kShellOwner);
}

void Main::playAgainEntry() {
  arrangeDepths();
  stop();
  stopAllSounds();
  rt::Clip* again = child("playag");
  again->buttonMode = true;
  again->on(rt::PointerType::Click, "playagnfn", [this](rt::PointerEvent&) { playagnfn(); });
  rt::Clip* more = child("more_btn");
  more->buttonMode = true;
  more->on(rt::PointerType::Click, "nsrClick", [this](rt::PointerEvent&) { nsrClick(); });
}

void Main::playagnfn() { gotoAndStop("mainpage"); }

void Main::nsrClick() {
  if (!LinkButton::openAddress(setting(setting::kDeveloperPage))) showNotice(kPageUnavailable);
}

void Main::showNotice(const std::string& text) {
  auto* notice = childAs<NoticePanel>("notice");
  if (!notice) return;
  notice->message = text;
  notice->visible = true;
  bringToFront(notice);
  notice->child("close_bt")->on(rt::PointerType::Release, "noticeclose_btfun",
                                [notice](rt::PointerEvent&) { notice->visible = false; });
}

// ---- music

void Main::startMusic() {
  // Never two copies: the channel playing now stops before the track starts again from its start.
  rt_.sound().stop(music_);
  music_ = rt_.sound().play(kMusic, kMusicLoops, 1.0, rt::kShellOwner);
}

void Main::stopMusic() { rt_.sound().stop(music_); }

void Main::stopAllSounds() { rt_.sound().stopAll(); }

void Main::musicSwitched(bool on) {
  if (screen() != "game") return;
  muteVar = !on;
  if (rt::Clip* mute = panelChild("optionPanel", "mute_mc")) mute->gotoAndStop(on ? 1 : 2);
  levelMusic(on);
}

void Main::levelMusic(bool on) {
  if (screen() != "game") return;  // the music plays only on the game screen
  if (!on)
    stopMusic();
  else if (!muteVar)
    startMusic();
}

// ---- lifecycle

void Main::userIdele() {
  if (!muteVar && screen() == "game") stopMusic();
  stopAllSounds();
}

void Main::deActivate() { userIdele(); }

void Main::userActive() {
  if (!muteVar && screen() == "game") startMusic();
}

void Main::activate() { userActive(); }

// ---- back key

void Main::handleKeys(int keyCode, bool& preventDefault) {
  rt::Log::line("back--");
  rt::Log::line(std::to_string(keyCode));
  rt::Log::line(std::to_string(rt::kBackKey));
  if (keyCode != rt::kBackKey) return;
  auto* dialog = childAs<CloseDialog>("gamesClose_mc");
  if (!dialog) return;
  dialog->show(screen() == "game" ? 2 : 1);
  bringToFront(dialog);
  dialog->child("yes_btn")->on(rt::PointerType::Release, "yesFunclose1", [this](rt::PointerEvent&) { yesFunclose1(); });
  dialog->child("no_btn")->on(rt::PointerType::Release, "noFunclose1", [this](rt::PointerEvent&) { noFunclose1(); });
  preventDefault = true;  // the application never closes by itself
}

void Main::yesFunclose1() {
  if (screen() == "game") {
    leaveLevel();
    childAs<CloseDialog>("gamesClose_mc")->park();
    gotoAndStop("level");
  } else {
    rt_.lifecycle().requestExit();
  }
}

void Main::noFunclose1() { childAs<CloseDialog>("gamesClose_mc")->park(); }

// ---- network notice

void Main::init1() {
  rt_.lifecycle().on(rt::LifecycleEvent::NetworkChange, "onNetworkChange", [this] { onNetworkChange(); },
                     rt::kShellOwner);
  monitorConnection();
}

void Main::monitorConnection() {
  auto& make = rt_.services().makeMonitor;
  if (!make) return;
  auto next = make();
  if (!next) return;
  // The newest monitor replaces the old one, which is stopped so that no stale report arrives.
  if (monitor_) monitor_->stop();
  int generation = ++monitorGeneration_;
  rt::ReachabilityMonitor* started = next.get();
  monitor_ = std::move(next);
  started->start(setting(setting::kProbeAddress), [this, generation](bool) {
    if (generation == monitorGeneration_) announceStatus();
  });
}

void Main::announceStatus() {
  bool available = monitor_ && monitor_->available();
  rt::Log::line(std::string("Status change. Current status: ") + (available ? "true" : "false"));
  if (rt::Clip* notice = child("netcheck")) notice->visible = !available;
}

void Main::onNetworkChange() {
  rt::Log::line("network change");
  monitorConnection();
}

// ---- art

void Main::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  switch (currentFrame()) {
    case 3:
      c.fillRect(box, rt::Colour::hex(0x27405E));
      c.text("Choose a level", {24, 18, 400, 44}, 34, art::kPanelEdge, rt::Align::Left, true);
      break;
    case 4:
      c.fillRect(box, art::kInk);
      break;
    case 5:
      c.fillRect(box, rt::Colour::hex(0x27405E));
      c.text("Well done!", {0, 110, 800, 70}, 54, art::kPanelEdge, rt::Align::Centre, true);
      break;
    default:
      c.fillRect(box, art::kInk);
      break;
  }
}

}  // namespace shell
