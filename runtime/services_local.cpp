/*
 * Assembles the desktop's service set: three stubs that report themselves unsupported, a factory
 * for reachability monitors, and an address opener that starts a launcher program. The opener does
 * the real work: open() collects ended launchers, checks the address, spawns the program and notes
 * its process id in children_. Later calls of open() and the destructor go through that list
 * again, and neither blocks on a launcher that is still running.
 */
#include "runtime/services_local.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "runtime/log.h"
#include "runtime/tcp_reachability.h"

// POSIX leaves this declaration to the program; open() passes it on so that the launcher inherits
// the game's environment.
extern char** environ;

namespace rt {
namespace {

// Adverts, push and social have no desktop form: they say so, and the game skips them.
class LocalAdverts final : public AdvertService {
 public:
  bool supported() const override { return false; }
  void start(const std::string&) override { Log::line("adverts: not supported"); }
  void setBannerUnit(const std::string&) override {}
  void showSmartBanner() override {}
  void refreshBanner() override {}
  void loadRewardedVideo(const std::string&) override { Log::line("adverts: not supported"); }
};

class LocalPush final : public PushService {
 public:
  bool supported() const override { return false; }
  bool available() const override { return false; }
  void registerApp(const std::string&, const std::string&, bool) override {
    Log::line("push: not supported");
  }
};

class LocalSocial final : public SocialService {
 public:
  bool supported() const override { return false; }
  void start() override { Log::line("social: not supported"); }
  bool networkSupported() const override { return false; }
  void startNetwork(const std::string&, const std::string&) override {}
  bool signedIn() const override { return false; }
  void signIn(const std::string&) override { Log::line("social: not supported"); }
  void shareDialog(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {
    Log::line("social: not supported");
  }
  bool deviceShareAvailable() const override { return false; }
  void deviceShare(const std::string&, const std::string&, bool, const std::vector<unsigned char>&,
                   int, int) override {
    Log::line("device share: not supported");
  }
};

// An address as it may be shown in the log: printable, and not endless.
std::string loggable(const std::string& url) {
  std::string out;
  for (unsigned char c : url.substr(0, 200)) out += (c < ' ' || c >= 0x7f) ? '?' : char(c);
  if (url.size() > 200) out += "...";
  return out;
}

class SpawnUrlOpener final : public UrlOpener {
 public:
  explicit SpawnUrlOpener(std::string program) : program_(std::move(program)) {}
  ~SpawnUrlOpener() override { reap(); }

  bool open(const std::string& url) override {
    reap();
    if (!allowed(url)) {
      Log::line("open address: refused, only http and https addresses open: " + loggable(url));
      return false;
    }
    // argv takes pointers to mutable char, so both strings are copied; the copies need to live
    // only until the spawn call returns.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
      Log::line("open address: cannot start " + program_ + ": " + std::strerror(rc));
      return false;
    }
    // True means only that the launcher started; its exit status is dropped in reap().
    children_.push_back(pid);
    return true;
  }

 private:
  // The launcher hands the address on and ends; collect it without waiting.
  void reap() {
    std::erase_if(children_, [](pid_t pid) {
      int status = 0;
      // waitpid gives 0 while the child runs and its id once it has ended; -1, for a child that
      // cannot be waited for, also drops the entry, so it is not retried for ever.
      return waitpid(pid, &status, WNOHANG) != 0;
    });
  }

  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace

std::unique_ptr<UrlOpener> makeSpawnUrlOpener(std::string program) {
  return std::make_unique<SpawnUrlOpener>(std::move(program));
}

Services Services::desktop() {
  Services s;
  s.adverts = std::make_unique<LocalAdverts>();
  s.push = std::make_unique<LocalPush>();
  s.social = std::make_unique<LocalSocial>();
  s.makeMonitor = [] { return std::make_unique<TcpReachabilityMonitor>(); };
  s.urls = makeSpawnUrlOpener();
  return s;
}

}  // namespace rt
