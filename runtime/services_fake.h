#pragma once
// Scripted fakes of the outside services, for tests and headless runs. Each records the calls it
// gets (one text line per call) and lets the test or script deliver the service's events.
// Services::fakes() makes a set with every service supported, the player signed out and a device
// share sheet present; fakesOf() finds them again in a Services, and fireServiceEvent() drives
// them by event name (the script runner's `event NAME [ARG]`).
#include <memory>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace rt {

class FakeAdverts final : public AdvertService {
 public:
  bool isSupported = true;
  bool failLoads = false;  // loadRewardedVideo throws, as a real service may
  std::vector<std::string> calls;

  bool supported() const override { return isSupported; }
  void start(const std::string& bannerUnit) override;
  void setBannerUnit(const std::string& unit) override;
  void showSmartBanner() override;
  void refreshBanner() override;
  void loadRewardedVideo(const std::string& videoUnit) override;
  // Delivers an event to onEvent; false when nobody listens.
  bool emit(AdvertEvent e);
};

class FakePush final : public PushService {
 public:
  bool isSupported = true;
  bool isAvailable = true;
  std::vector<std::string> calls;

  bool supported() const override { return isSupported; }
  bool available() const override { return isAvailable; }
  void registerApp(const std::string& appId, const std::string& senderId, bool option) override;
};

class FakeSocial final : public SocialService {
 public:
  bool isSupported = true;
  bool isNetworkSupported = true;
  bool isSignedIn = false;
  bool isDeviceShareAvailable = true;
  std::vector<std::string> calls;

  bool supported() const override { return isSupported; }
  void start() override;
  bool networkSupported() const override { return isNetworkSupported; }
  void startNetwork(const std::string& appId, const std::string& extra) override;
  bool signedIn() const override { return isSignedIn; }
  void signIn(const std::string& permission) override;
  void shareDialog(const std::string& title, const std::string& text, const std::string& link,
                   const std::string& imageAddress) override;
  bool deviceShareAvailable() const override { return isDeviceShareAvailable; }
  void deviceShare(const std::string& text, const std::string& link, bool flag,
                   const std::vector<unsigned char>& image, int width, int height) override;

  // Reports back as the real service would; false when nobody listens.
  bool reportShareDialog(ShareResult result);
  bool reportDeviceShareDone();
  // "signed-in" and "signed-out" also change signedIn().
  bool reportSocialEvent(const std::string& event);
};

class FakeMonitors;

class FakeMonitor final : public ReachabilityMonitor {
 public:
  explicit FakeMonitor(std::shared_ptr<FakeMonitors> registry);
  ~FakeMonitor() override;

  std::string address;   // as given to start
  bool started = false;  // started and not stopped
  void start(const std::string& address, std::function<void(bool available)> onStatus) override;
  void stop() override;
  bool available() const override { return available_; }
  // Delivers a status report (whatever the address: the script decides); false when not started.
  bool report(bool available);

 private:
  std::shared_ptr<FakeMonitors> registry_;
  std::function<void(bool)> onStatus_;
  bool available_ = false;
};

// The monitors a fake set has made and that still exist, oldest first.
class FakeMonitors {
 public:
  const std::vector<FakeMonitor*>& live() const { return live_; }
  FakeMonitor* newest() const { return live_.empty() ? nullptr : live_.back(); }
  int made() const { return made_; }

 private:
  friend class FakeMonitor;
  std::vector<FakeMonitor*> live_;
  int made_ = 0;
};

class FakeUrlOpener final : public UrlOpener {
 public:
  std::vector<std::string> opened;   // allowed addresses, in order
  std::vector<std::string> refused;  // the rest
  bool open(const std::string& url) override;
};

// The fakes in a Services; a member is null where that service is not a fake.
struct FakeServices {
  FakeAdverts* adverts = nullptr;
  FakePush* push = nullptr;
  FakeSocial* social = nullptr;
  FakeMonitors* monitors = nullptr;
  FakeUrlOpener* urls = nullptr;
};
FakeServices fakesOf(Services& services);

// Drives a fake event by name. Names: the advert events by advertEventName() ("advert-failed",
// "video-rewarded", ...); "share-finished", "share-cancelled", "share-failed";
// "device-share-done"; the social events "signed-in", "signed-out", "sign-in-cancelled",
// "sign-in-failed", "invitation-opened"; "network" with "up", "down" or "change" (also
// "network-up", "network-down", "network-change": the change is the lifecycle's NetworkChange);
// and switches taking "on" or "off": "adverts-supported", "push-supported", "push-available",
// "social-supported", "social-network-supported", "device-share-available".
// False for an unknown name, a bad argument, or a service that is not a fake.
bool fireServiceEvent(Services& services, const std::string& name, const std::string& arg = "");

}  // namespace rt
