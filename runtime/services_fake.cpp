/*
 * Stands in for the outside services: calls are recorded as text lines, and events are delivered
 * by running the handler the game installed, synchronously and before the firing function returns.
 * Monitors enter themselves in a registry shared with their factory, so a script can reach the
 * newest one without holding it. fakesOf recovers the concrete fakes from the interfaces, and
 * fireServiceEvent uses them to turn a name into a handler call, a lifecycle event or a changed
 * switch.
 */
#include "runtime/services_fake.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

// ---- adverts
void FakeAdverts::start(const std::string& bannerUnit) { calls.push_back("start " + bannerUnit); }
void FakeAdverts::setBannerUnit(const std::string& unit) {
  calls.push_back("setBannerUnit " + unit);
}
void FakeAdverts::showSmartBanner() { calls.push_back("showSmartBanner"); }
void FakeAdverts::refreshBanner() { calls.push_back("refreshBanner"); }
void FakeAdverts::loadRewardedVideo(const std::string& videoUnit) {
  calls.push_back("loadRewardedVideo " + videoUnit);
  // The call is already recorded, so a failed load still shows in calls.
  if (failLoads) throw std::runtime_error("rewarded video failed to load");
}
bool FakeAdverts::emit(AdvertEvent e) {
  if (!onEvent) return false;
  auto handler = onEvent;  // the handler may replace onEvent
  handler(e);
  return true;
}

// ---- push
void FakePush::registerApp(const std::string& appId, const std::string& senderId, bool option) {
  calls.push_back("registerApp " + appId + " " + senderId + (option ? " true" : " false"));
}

// ---- social
void FakeSocial::start() { calls.push_back("start"); }
void FakeSocial::startNetwork(const std::string& appId, const std::string& extra) {
  calls.push_back("startNetwork " + appId + " " + extra);
}
void FakeSocial::signIn(const std::string& permission) { calls.push_back("signIn " + permission); }
void FakeSocial::shareDialog(const std::string& title, const std::string& text,
                             const std::string& link, const std::string& imageAddress) {
  calls.push_back("shareDialog " + title + " | " + text + " | " + link + " | " + imageAddress);
}
void FakeSocial::deviceShare(const std::string& text, const std::string& link, bool flag,
                             const std::vector<unsigned char>& image, int width, int height) {
  // The image is logged by size, not content: text "hi", link "u", flag false and 4 bytes at 1x1
  // give "deviceShare hi | u | false | 4 bytes 1x1".
  calls.push_back("deviceShare " + text + " | " + link + " | " + (flag ? "true" : "false") +
                  " | " + std::to_string(image.size()) + " bytes " + std::to_string(width) + "x" +
                  std::to_string(height));
}
bool FakeSocial::reportShareDialog(ShareResult result) {
  if (!onShareDialog) return false;
  // Runs a copy, since a handler that assigns onShareDialog would otherwise destroy the function
  // being executed.
  auto handler = onShareDialog;
  handler(result);
  return true;
}
bool FakeSocial::reportDeviceShareDone() {
  if (!onDeviceShareDone) return false;
  auto handler = onDeviceShareDone;
  handler();
  return true;
}
bool FakeSocial::reportSocialEvent(const std::string& event) {
  // The state changes before the listener check, so the handler already sees the new signedIn(),
  // and it changes even when this returns false.
  if (event == "signed-in") isSignedIn = true;
  if (event == "signed-out") isSignedIn = false;
  if (!onSocialEvent) return false;
  auto handler = onSocialEvent;
  handler(event);
  return true;
}

// ---- reachability
FakeMonitor::FakeMonitor(std::shared_ptr<FakeMonitors> registry) : registry_(std::move(registry)) {
  // The registry holds plain pointers and owns no monitor; each monitor shares ownership of the
  // registry, which therefore outlives the destructor's erase.
  registry_->live_.push_back(this);
  ++registry_->made_;
}
// Erasing keeps the order of the rest, so with A then B live, destroying B makes A the newest
// again. made_ is not reduced.
FakeMonitor::~FakeMonitor() { std::erase(registry_->live_, this); }

void FakeMonitor::start(const std::string& addr, std::function<void(bool)> onStatus) {
  address = addr;
  started = true;
  onStatus_ = std::move(onStatus);
}
// Drops the handler with whatever it captured; available() keeps the last reported value.
void FakeMonitor::stop() {
  started = false;
  onStatus_ = nullptr;
}
bool FakeMonitor::report(bool isAvailable) {
  if (!started) return false;
  // Set before the handler runs, so a handler asking available() gets the new status.
  available_ = isAvailable;
  if (onStatus_) {
    auto handler = onStatus_;  // the handler may replace (destroy) this monitor
    handler(isAvailable);
  }
  // No member may be used after the handler returns, as this monitor may be gone.
  return true;
}

// ---- addresses
bool FakeUrlOpener::open(const std::string& url) {
  if (!allowed(url)) {
    refused.push_back(url);
    Log::line("open address: refused, only http and https addresses open");
    return false;
  }
  opened.push_back(url);
  return true;
}

// ---- the set
namespace {

// The fakes' monitor factory: a named type so fakesOf can find its registry again.
struct FakeMonitorFactory {
  // Copies of the factory, which std::function may make, share this one registry.
  std::shared_ptr<FakeMonitors> monitors = std::make_shared<FakeMonitors>();
  std::unique_ptr<ReachabilityMonitor> operator()() const {
    return std::make_unique<FakeMonitor>(monitors);
  }
};

// Matches lower-case words exactly; on anything else, the empty string included, value is left
// untouched.
bool parseSwitch(const std::string& arg, bool& value) {
  if (arg == "on" || arg == "true" || arg == "yes") value = true;
  else if (arg == "off" || arg == "false" || arg == "no") value = false;
  else return false;
  return true;
}

void nobodyListens(const std::string& name) { Log::line("event " + name + ": nobody listens"); }

// True means the event was understood and could be aimed at its target, even if no one was
// listening.
bool fireNetwork(FakeServices& f, const std::string& what) {
  if (what == "change") {
    if (!Runtime::exists()) return false;
    Runtime::current().lifecycle().fire(LifecycleEvent::NetworkChange);
    return true;
  }
  if (what != "up" && what != "down") return false;
  if (f.monitors == nullptr) return false;
  FakeMonitor* monitor = f.monitors->newest();
  // Only the newest monitor is tried: if it is stopped, an older one still running gets no report.
  if (monitor == nullptr || !monitor->report(what == "up")) nobodyListens("network " + what);
  return true;
}

}  // namespace

Services Services::fakes() {
  Services s;
  s.adverts = std::make_unique<FakeAdverts>();
  s.push = std::make_unique<FakePush>();
  s.social = std::make_unique<FakeSocial>();
  s.makeMonitor = FakeMonitorFactory{};
  s.urls = std::make_unique<FakeUrlOpener>();
  return s;
}

// The pointers are borrowed and must not be used once the Services has dropped those objects.
FakeServices fakesOf(Services& services) {
  FakeServices f;
  f.adverts = dynamic_cast<FakeAdverts*>(services.adverts.get());
  f.push = dynamic_cast<FakePush*>(services.push.get());
  f.social = dynamic_cast<FakeSocial*>(services.social.get());
  f.urls = dynamic_cast<FakeUrlOpener*>(services.urls.get());
  // target() matches the exact stored type, so a factory wrapped in a lambda would leave monitors
  // null.
  if (auto* factory = services.makeMonitor.target<FakeMonitorFactory>())
    f.monitors = factory->monitors.get();
  return f;
}

bool fireServiceEvent(Services& services, const std::string& name, const std::string& arg) {
  FakeServices f = fakesOf(services);

  if (name == "network") return fireNetwork(f, arg);
  // "network-up" acts as "network" with "up"; arg is ignored here.
  for (const char* what : {"up", "down", "change"})
    if (name == std::string("network-") + what) return fireNetwork(f, what);

  // Relies on the enumerators running from 0 without gaps and on VideoRewarded being last; one
  // added after it would not be reached.
  for (int i = 0; i <= static_cast<int>(AdvertEvent::VideoRewarded); ++i) {
    const auto e = static_cast<AdvertEvent>(i);
    if (name != advertEventName(e)) continue;
    if (f.adverts == nullptr) return false;
    if (!f.adverts->emit(e)) nobodyListens(name);
    return true;
  }

  struct ShareName {
    const char* name;
    ShareResult result;
  };
  for (const ShareName& s : {ShareName{"share-finished", ShareResult::Finished},
                             ShareName{"share-cancelled", ShareResult::Cancelled},
                             ShareName{"share-failed", ShareResult::Failed}}) {
    if (name != s.name) continue;
    if (f.social == nullptr) return false;
    if (!f.social->reportShareDialog(s.result)) nobodyListens(name);
    return true;
  }
  if (name == "device-share-done") {
    if (f.social == nullptr) return false;
    if (!f.social->reportDeviceShareDone()) nobodyListens(name);
    return true;
  }
  for (const char* event :
       {"signed-in", "signed-out", "sign-in-cancelled", "sign-in-failed", "invitation-opened"}) {
    if (name != event) continue;
    if (f.social == nullptr) return false;
    if (!f.social->reportSocialEvent(name)) nobodyListens(name);
    return true;
  }

  struct Switch {
    const char* name;
    bool* flag;
  };
  // A null flag marks a service that is not a fake, so its switch is refused below.
  const Switch switches[] = {
      {"adverts-supported", f.adverts ? &f.adverts->isSupported : nullptr},
      {"push-supported", f.push ? &f.push->isSupported : nullptr},
      {"push-available", f.push ? &f.push->isAvailable : nullptr},
      {"social-supported", f.social ? &f.social->isSupported : nullptr},
      {"social-network-supported", f.social ? &f.social->isNetworkSupported : nullptr},
      {"device-share-available", f.social ? &f.social->isDeviceShareAvailable : nullptr},
  };
  for (const Switch& s : switches) {
    if (name != s.name) continue;
    bool value = false;
    // Parsed into a local first, so a bad argument leaves the switch as it was.
    if (s.flag == nullptr || !parseSwitch(arg, value)) return false;
    *s.flag = value;
    return true;
  }
  return false;
}

}  // namespace rt
