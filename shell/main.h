#pragma once
// The shell root (`Main`): created once at start, the root of everything shown, alive until exit.
// Its timeline holds the shell's five screens:
//   1 "mainpage"  splash with the intro (the menu button and `playag` come back here)
//   2             pass-through to level select
//   3 "level"     level select
//   4 "game"      the game screen hosting one level module
//   5             play-again screen
// The shell keeps the player's progress in the store "room1", charges level prices, hosts and
// watches a level module until it reaches "end", pays the rewards, runs the coin panels and wires
// the outside services. A level reaches it through rt::LevelHost.
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/game_name.h"
#include "runtime/level_host.h"
#include "runtime/module_loader.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/progress.h"
#include "shell/progress_store.h"

namespace rt {
class Runtime;
}

namespace shell {

class Main : public rt::Clip, public rt::LevelHost {
 public:
  static constexpr double kPageWidth = 604;
  static constexpr int kPages = 5;
  static constexpr double kPageMs = 500;
  static constexpr double kBannerRefreshMs = 120000;
  static constexpr double kAdvertCoverDelayMs = 1000;
  static constexpr double kAdvertCoverAwayY = 850;
  static constexpr double kIdleMs = 40000;
  static constexpr int kMusicLoops = 2147483647;
  static constexpr int kOfferReward = 25;
  static constexpr int kCompletionReward = 20;
  static constexpr int kRewardedLevels = 3;  // the first completion of levels 1..3 pays
  static constexpr int kWalkthroughPrice = 25;
  static inline const std::string kMusic = "bgSound";
  static inline const std::string kShareTitle = rt::kGameName;
  static inline const std::string kShareText =
      "Congrats...If you feel excited in playing our games share this game.";
  static inline const std::string kDeviceShareText = "Quindaris Intersting Game";
  static inline const std::string kShareBitmapPath = "swf/icon.png";
  // What a button that can do nothing here says instead of staying silent.
  static inline const std::string kWalkthroughUnavailable = "The walkthrough is not available here.";
  static inline const std::string kPageUnavailable = "This page is not available here.";
  static inline const std::string kVideoUnavailable = "Videos are not available here.";
  static inline const std::string kShareUnavailable = "Sharing is not available here.";

  Main();
  ~Main() override;

  // ---- the shell as a level sees it (`theParent`)
  double& coinPoint() override { return progress.coinPoint; }
  double& hintPoint() override { return hintPoint_; }
  void Updatefun() override;
  void storeobject1() override;
  void purchaseEarn() override;
  int langvar() const override { return langvar_; }
  rt::Clip* LoaderAnim() override { return child("LoaderAnim"); }
  // The level's music button and its resume from pause: off stops the music, on starts it again
  // from its start unless the shell is muted.
  void levelMusic(bool on) override;
  // The level's music button sets the shell's one music state, which the options panel shows.
  void musicSwitched(bool on) override;
  std::optional<bool> musicOn() const override { return !muteVar; }

  // ---- progress (mirrored in "room1")
  Progress progress;
  void storeobject();
  void checkshare();
  int startDay() const { return startDay_; }
  ProgressStore& progressStore() { return store_; }

  // ---- screens: the label of the frame the shell stands on ("game", "level", "mainpage" or "")
  std::string screen() const { return currentLabel(); }
  bool muteVar = false;
  int lev = 1;       // the chosen or hosted level
  int aa = 1;        // page of the level strip, 1..5
  double xp = 0;     // x of the level strip, restored on every entry to level select
  int conint = 0;    // open levels counted at a level's end

  // ---- music
  void startMusic();
  void stopMusic();
  void stopAllSounds();
  rt::Channel musicChannel() const { return music_; }

  // ---- lifecycle, back key, network, play-again
  void userIdele();
  void userActive();
  void deActivate();
  void activate();
  void handleKeys(int keyCode, bool& preventDefault);
  void yesFunclose1();
  void noFunclose1();
  void init1();
  void monitorConnection();
  void onNetworkChange();
  void announceStatus();
  rt::ReachabilityMonitor* monitor() const { return monitor_.get(); }
  void playagnfn();
  void nsrClick();

  // ---- level select
  void res();
  void prevFun();
  void nextlevelFun();
  void delay1();
  void readdfun();
  void continuefun(int level);
  void earnBalance();

  // ---- game screen
  void completeHandler(const rt::ClipPtr& root);
  void errorHandler(const std::string& message);
  void checkLastFrame();
  void leveCompleteAction();
  // Stops watching, abandons or unloads the module and empties `mc`; saves nothing.
  void leaveLevel();
  bool watching() const { return watch_ != 0; }
  rt::Loader* loader() const { return loader_.get(); }
  void Menu_btfun();
  void mutefun2();
  void closebtfun();
  void levelSelectfun();
  void menubtfun();

  // ---- coins and the earn panel
  void earn_btfun();
  void close_btfun();
  void purchase_fun(int offer);
  void checkMyAllOffer();
  void doGiftBoxAction();
  void spinOpen();
  void endspin();
  void walkthrough_Func();
  void btnok_btfun1();
  void btnearn_btfun1();
  void walkfuncomman();
  // The walkthrough page of the hosted level can be opened here (an address is set and opened).
  bool walkthroughAvailable() const;
  void watchVideoSuccess();
  void FBShareSuccess();
  void deviceShareSuccess();

  // ---- the notice over every screen and panel, closed by its OK button
  void showNotice(const std::string& text);

  // ---- adverts, push, sharing
  void showSmartBanner();
  void refreshAd();
  void showRewardedVideoAd();
  void onAdvertEvent(rt::AdvertEvent event);
  void delayadblock();
  void soundcontinueFun();
  void sharecomplete(const std::string& text);
  void postFun1(const std::string& text);
  void postFun();
  void sharemessage();
  void OnImageLoad(std::vector<unsigned char> bitmap);
  const std::vector<unsigned char>& shareBitmap() const { return shareBitmap_; }

  void draw(rt::Canvas& canvas) const override;

 private:
  // timeline
  void buildTimeline();
  void placeEverywhere();
  void placeLevelSelect();
  void placeGameScreen();
  void placePlayAgain();
  void splashEntry();
  void levelSelectEntry();
  void gameScreenEntry();
  void playAgainEntry();
  void arrangeDepths();

  // services
  void startServices();
  void loadShareBitmap();
  void showGiftNotGet();
  void showNotSupported();
  bool advertsUsable() const;
  bool socialUsable() const;
  bool deviceShareUsable() const;
  std::string setting(const char* key) const;

  // game screen
  void startLoad();
  void unloadModule();
  void advanceAfterEnd();

  // the balance as text, in every balance field
  void showBalance();
  rt::Clip* strip() const;  // the level strip (dragger.dragger)
  void showPage();          // the page number under the strip
  rt::Clip* panelChild(const char* panel, const char* name) const;

  rt::Runtime& rt_;
  ProgressStore store_;
  int startDay_;
  double hintPoint_ = 0;
  int langvar_ = 1;
  rt::Channel music_ = rt::kSilentChannel;

  std::unique_ptr<rt::Loader> loader_;
  rt::TaskId watch_ = 0;

  std::unique_ptr<rt::ReachabilityMonitor> monitor_;
  int monitorGeneration_ = 0;

  // One reward per request: a late or repeated report of a service pays nothing.
  int videoRequests_ = 0;
  int shareDialogs_ = 0;
  int deviceShares_ = 0;
  std::string storePage_;
  std::string shareImage_;
  std::vector<unsigned char> shareBitmap_;
};

}  // namespace shell
