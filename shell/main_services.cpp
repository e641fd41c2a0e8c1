// Outside services: the advert banner and rewarded videos, push registration, the social share,
// the device share and the share image. A service the device lacks is skipped.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/main.h"
#include "shell/settings_keys.h"

namespace shell {
namespace {

// 8 shifted left by 20 bits is 8,388,608 bytes. The image is read whole into memory, so this
// bounds what one share can hold.
constexpr std::uintmax_t kMaxShareBitmapBytes = 8u << 20;

bool usable(const std::unique_ptr<rt::SocialService>& social) { return social && social->supported(); }

}  // namespace

// Each service is tested for presence before it is asked whether it is supported, since its
// pointer may be null. The handlers set here work with counters raised where a video or share is
// requested, so a result nobody asked for pays nothing.
void Main::startServices() {
  auto& s = rt_.services();
  if (s.adverts && s.adverts->supported()) {
    std::string banner = setting(setting::kBannerUnit);
    s.adverts->start(banner);
    s.adverts->setBannerUnit(banner);
    showSmartBanner();
    rt_.scheduler().interval(kBannerRefreshMs, [this] { refreshAd(); }, rt::kShellOwner);
    s.adverts->onEvent = [this](rt::AdvertEvent e) { onAdvertEvent(e); };
  }
  if (s.push && s.push->supported() && s.push->available())
    s.push->registerApp(setting(setting::kPushApp), setting(setting::kPushSender), true);
  if (usable(s.social)) {
    s.social->start();
    if (s.social->networkSupported()) {
      s.social->startNetwork(setting(setting::kSocialApp), "");
      s.social->onSocialEvent = [](const std::string&) {};  // onFacebookEvent: nothing to do
    }
    // Each result uses up one dialog counted by postFun1, whatever the outcome. A cancelled dialog
    // takes the count from 1 to 0 without paying, and a second report of it then stops at the
    // test.
    s.social->onShareDialog = [this](rt::ShareResult result) {
      if (shareDialogs_ <= 0) return;  // no dialog of ours is open: nothing is paid
      --shareDialogs_;
      if (result == rt::ShareResult::Finished) FBShareSuccess();  // doFacebookAction
    };
    // This callback carries no result, so a device share that reports done is rewarded as it
    // stands, once per sharemessage call.
    s.social->onDeviceShareDone = [this] {
      if (deviceShares_ <= 0) return;
      --deviceShares_;
      deviceShareSuccess();
    };
  }
  // Kept for the later share calls, and read even when no social service is usable.
  storePage_ = setting(setting::kStorePage);
  shareImage_ = setting(setting::kShareImage);
}

void Main::showSmartBanner() {
  if (auto& ads = rt_.services().adverts) ads->showSmartBanner();
}

void Main::refreshAd() {
  if (auto& ads = rt_.services().adverts) ads->refreshBanner();
}

bool Main::advertsUsable() const {
  auto& ads = rt_.services().adverts;
  return ads && ads->supported();
}

bool Main::socialUsable() const { return usable(rt_.services().social); }

bool Main::deviceShareUsable() const {
  auto& social = rt_.services().social;
  return usable(social) && social->deviceShareAvailable();
}

void Main::showRewardedVideoAd() {
  auto& ads = rt_.services().adverts;
  if (!advertsUsable()) return;  // without the service a request pays nothing
  try {
    ads->loadRewardedVideo(setting(setting::kVideoUnit));
    // Counted only after the load call returns. If that call throws, the count is unchanged and no
    // reward is owed for the request.
    ++videoRequests_;
  } catch (...) {
    // An advert failure never stops play.
  }
}

void Main::onAdvertEvent(rt::AdvertEvent event) {
  switch (event) {
    case rt::AdvertEvent::FailedToReceive:
    case rt::AdvertEvent::ScreenPresented:
    case rt::AdvertEvent::ScreenDismissed:
    case rt::AdvertEvent::LeftApplication:
      // The cover is moved away after a delay rather than at once, and each of these four events
      // schedules its own move. A repeat does no harm because delayadblock sets a fixed position.
      rt_.scheduler().delay(kAdvertCoverDelayMs, [this] { delayadblock(); }, rt::kShellOwner);
      break;
    case rt::AdvertEvent::VideoRewarded:
      if (videoRequests_ <= 0) break;  // one reward per video asked for
      --videoRequests_;
      watchVideoSuccess();  // fullyWatchVideoFunction
      soundcontinueFun();
      break;
    default:
      break;
  }
}

void Main::delayadblock() {
  if (rt::Clip* cover = child("adblock")) cover->y = kAdvertCoverAwayY;
}

// Brings the music back in line with muteVar after a rewarded video. Stopping first lets
// startMusic begin from the same state whether or not the video interrupted it.
void Main::soundcontinueFun() {
  if (screen() != "game") return;
  if (!muteVar) {
    stopMusic();
    startMusic();
  } else {
    stopMusic();
    if (rt::Clip* mute = panelChild("optionPanel", "mute_mc")) mute->gotoAndStop(2);
  }
}

void Main::sharecomplete(const std::string& text) {
  auto& social = rt_.services().social;
  if (!usable(social)) return showNotice(kShareUnavailable);
  if (!social->signedIn()) {
    social->signIn("public_profile");  // the player taps the offer again once signed in
    return;
  }
  postFun1(text);
}

void Main::postFun1(const std::string& text) {
  auto& social = rt_.services().social;
  if (!usable(social)) return;
  // Raised before the dialog opens, so a result that arrives during the call still finds a dialog
  // to account for.
  ++shareDialogs_;
  social->shareDialog(kShareTitle, text, storePage_, shareImage_);
}

// Only signs the player in; unlike sharecomplete it never opens a dialog, so nothing is counted or
// paid here.
void Main::postFun() {
  auto& social = rt_.services().social;
  if (!usable(social)) return showNotice(kShareUnavailable);
  if (!social->signedIn()) social->signIn("public_profile");
}

void Main::sharemessage() {
  auto& social = rt_.services().social;
  if (!deviceShareUsable()) {
    showNotSupported();
    return;
  }
  // Counted before the call for the same reason as in postFun1. shareBitmap_ may still be empty if
  // its delayed read has not run or gave up.
  ++deviceShares_;
  social->deviceShare(kDeviceShareText, storePage_, false, shareBitmap_, 800, 800);
}

void Main::loadShareBitmap() {
  // Read on a later turn, as an image load completes after the start.
  rt_.scheduler().delay(0, [this] {
    std::filesystem::path file = std::filesystem::path(setting(setting::kAssetDir)) / kShareBitmapPath;
    std::error_code error;
    // The error_code form reports a missing file through `error` instead of throwing out of the
    // scheduler's callback.
    auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxShareBitmapBytes) return;  // no image: the share goes without one
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    OnImageLoad(std::move(bytes));
  }, rt::kShellOwner);
}

void Main::OnImageLoad(std::vector<unsigned char> bitmap) { shareBitmap_ = std::move(bitmap); }

}  // namespace shell
