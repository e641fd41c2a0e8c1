#pragma once
// Outside services, one interface each. The desktop has honest local forms: adverts, push and
// social report "not supported"; reachability is a real TCP probe of a configured address;
// addresses open in the browser (http/https only). Tests use the scripted fakes (services_fake.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// ---- adverts
enum class AdvertEvent {
  FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeftApplication,
  VideoOpened, VideoStarted, VideoClosed, VideoRewarded
};
const char* advertEventName(AdvertEvent e);

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool supported() const = 0;
  virtual void start(const std::string& bannerUnit) = 0;
  virtual void setBannerUnit(const std::string& unit) = 0;
  virtual void showSmartBanner() = 0;   // aligned left and top
  virtual void refreshBanner() = 0;
  // Loads a rewarded video and shows it at once when loaded. May throw; the caller swallows.
  virtual void loadRewardedVideo(const std::string& videoUnit) = 0;
  std::function<void(AdvertEvent)> onEvent;
};

// ---- push notifications
class PushService {
 public:
  virtual ~PushService() = default;
  virtual bool supported() const = 0;
  virtual bool available() const = 0;
  virtual void registerApp(const std::string& appId, const std::string& senderId, bool option) = 0;
};

// ---- social network and device share
enum class ShareResult { Finished, Cancelled, Failed };

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool supported() const = 0;
  virtual void start() = 0;
  virtual bool networkSupported() const = 0;
  virtual void startNetwork(const std::string& appId, const std::string& extra) = 0;
  virtual bool signedIn() const = 0;
  virtual void signIn(const std::string& permission) = 0;
  virtual void shareDialog(const std::string& title, const std::string& text, const std::string& link,
                           const std::string& imageAddress) = 0;
  virtual bool deviceShareAvailable() const = 0;
  virtual void deviceShare(const std::string& text, const std::string& link, bool flag,
                           const std::vector<unsigned char>& image, int width, int height) = 0;
  std::function<void(const std::string& event)> onSocialEvent;  // signed in, out, cancelled...
  std::function<void(ShareResult)> onShareDialog;
  std::function<void()> onDeviceShareDone;                     // once, whatever the outcome
};

// ---- network reachability: status reports arrive on the game thread via the scheduler.
class ReachabilityMonitor {
 public:
  virtual ~ReachabilityMonitor() = default;
  // Probes `address` ("host:port"); an empty address never reports.
  virtual void start(const std::string& address, std::function<void(bool available)> onStatus) = 0;
  virtual void stop() = 0;
  virtual bool available() const = 0;
};

// ---- opening an outside address
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens http/https addresses only; false (and a log line) for anything else or on failure.
  virtual bool open(const std::string& url) = 0;
  static bool allowed(const std::string& url);
};

struct Services {
  std::unique_ptr<AdvertService> adverts;
  std::unique_ptr<PushService> push;
  std::unique_ptr<SocialService> social;
  // A new monitor per call: the shell keeps the newest (network change replaces it).
  std::function<std::unique_ptr<ReachabilityMonitor>()> makeMonitor;
  std::unique_ptr<UrlOpener> urls;

  static Services desktop();   // the honest local forms
  static Services fakes();     // scripted fakes (tests and headless runs)
};

}  // namespace rt
