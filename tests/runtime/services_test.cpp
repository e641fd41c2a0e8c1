// The outside services: the address allow-list, the desktop forms (launcher started without a
// shell, a real TCP reachability probe polled from the scheduler), and the scripted fakes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services.h"
#include "runtime/services_fake.h"
#include "runtime/services_local.h"
#include "runtime/tcp_reachability.h"

namespace fs = std::filesystem;

namespace {

// Creates a fresh, uniquely named directory and returns its path. mkdtemp writes the chosen
// letters over the XXXXXX in place, so it needs a writable buffer and gets pattern.data(), not a
// constant. Nothing removes the directory on its own: each caller does that.
fs::path makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "escape-services-XXXXXX").string();
  return fs::path(mkdtemp(pattern.data()));
}

// ---- address allow-list

struct UrlCase {
  // A std::string, not a C string, so that a case can carry a zero byte in the middle of the
  // address.
  std::string url;
  bool allowed;
};

TEST(UrlOpenerAllowed, OnlyPlainHttpAndHttpsAddresses) {
  const UrlCase cases[] = {
      {"http://example.org", true},
      {"https://example.org/details?id=game.id&hl=en", true},
      {"HTTPS://Example.org/Path", true},
      {"https://example.org/watch?v=a-b_c~d%20e#t=1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/file", false},
      {"mailto:someone@example.org", false},
      {"http://x; rm -rf", false},
      {"http://example.org/a b", false},
      {" http://example.org", false},
      {"http://example.org\n", false},
      {std::string("http://example.org/\x01", 20), false},
      {std::string("http://example.org/\0x", 21), false},
      {"http://example.org/\"quoted\"", false},
      {"http://example.org/`id`", false},
      {"http://example.org/a|b", false},
      {"http://example.org/\\", false},
      {"http://example.org/<tag>", false},
      {"http://example.org/\xc3\xa9", false},
      {"", false},
      {"http://", false},
      {"http:///path", false},
      {"https:example.org", false},
      {"http://example.org/" + std::string(3000, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::UrlOpener::allowed(c.url), c.allowed) << c.url;
}

// ---- the launcher: a program that records its one argument stands in for the browser

class SpawnUrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = makeTempDir();
    program_ = dir_ / "record-address";
    // The script writes beside itself, since $0 is its own path, and renames the file only when it
    // is complete, so a reader that sees .out never finds half an address. printf '%s' adds no
    // newline, which lets the test compare exactly. The temporary stream closes at the end of this
    // statement; a script still open for writing could not be started.
    std::ofstream(program_) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.out.tmp\"\n"
                               "mv \"$0.out.tmp\" \"$0.out\"\n";
    // A file made by ofstream has no execute permission, and the launcher has to be executable to
    // be started directly.
    fs::permissions(program_, fs::perms::owner_all);
    // The log is shared by all tests in the process, so a line left by an earlier one could
    // satisfy a Log::contains check here.
    rt::Log::clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // What the program got, once it has run (bounded wait).
  std::optional<std::string> recorded() {
    // The launcher is a separate process and may finish after open() has returned, so this polls
    // for its file: 500 tries of 10 ms, about 5 seconds at most.
    const fs::path out = program_.string() + ".out";
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // No value means the program never delivered its file, which stays distinct from an empty
    // string, the result of an empty argument.
    if (!fs::exists(out)) return std::nullopt;
    std::stringstream s;
    s << std::ifstream(out).rdbuf();
    return s.str();
  }

  fs::path dir_, program_;
};

TEST_F(SpawnUrlOpenerTest, HandsTheAddressOverVerbatimWithoutAShell) {
  // Shell syntax in an allowed address stays text: nothing runs it.
  const std::string url = "https://example.org/?a=1&b=$(touch%20pwned);c='x'";
  auto opener = rt::makeSpawnUrlOpener(program_.string());
  ASSERT_TRUE(opener->open(url));
  // An unquoted shell command line would be cut at the &, so only a launcher given the whole text
  // as a single argument can record this. A missing record compares unequal as well and fails
  // here.
  EXPECT_EQ(recorded(), url);
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(SpawnUrlOpenerTest, RefusedAddressStartsNothing) {
  auto opener = rt::makeSpawnUrlOpener(program_.string());
  EXPECT_FALSE(opener->open("file:///etc/passwd"));
  EXPECT_TRUE(rt::Log::contains("open address: refused"));
  // Absence can't be waited for, so this gives a wrongly started program time to write its file
  // before the check below.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(program_.string() + ".out"));
}

// The address itself is acceptable, so the false can only come from the launcher. The failed start
// has to be known by the time open() returns, not discovered later in the child.
TEST_F(SpawnUrlOpenerTest, MissingLauncherIsAFailureWithALogLine) {
  auto opener = rt::makeSpawnUrlOpener((dir_ / "no-such-launcher").string());
  EXPECT_FALSE(opener->open("https://example.org"));
  EXPECT_TRUE(rt::Log::contains("open address: cannot start"));
}

// ---- the desktop forms of adverts, push and social

TEST(DesktopServices, AdvertsPushAndSocialAreNotSupported) {
  rt::Log::clear();
  rt::Services s = rt::Services::desktop();
  EXPECT_FALSE(s.adverts->supported());
  EXPECT_FALSE(s.push->supported());
  EXPECT_FALSE(s.push->available());
  EXPECT_FALSE(s.social->supported());
  EXPECT_FALSE(s.social->networkSupported());
  EXPECT_FALSE(s.social->signedIn());
  EXPECT_FALSE(s.social->deviceShareAvailable());
  // Calling an unsupported service must be harmless: these calls return without throwing, and each
  // service leaves a log line under its own prefix, checked below.
  s.adverts->start("unit");
  s.adverts->loadRewardedVideo("video");
  s.push->registerApp("app", "sender", true);
  s.social->shareDialog("t", "x", "https://example.org", "");
  EXPECT_TRUE(rt::Log::contains("adverts: not supported"));
  EXPECT_TRUE(rt::Log::contains("push: not supported"));
  EXPECT_TRUE(rt::Log::contains("social: not supported"));
  // They are not fakes: no script can drive them.
  EXPECT_FALSE(rt::fireServiceEvent(s, "video-rewarded", ""));
  EXPECT_FALSE(rt::fireServiceEvent(s, "network", "up"));
}

// ---- reachability probe

struct AddressCase {
  std::string address;
  bool ok;
  // Compared only when ok is true; what a refused address leaves in the two outputs is not part of
  // the contract.
  std::string host, port;
};

TEST(TcpReachabilityMonitor, SplitsHostAndPort) {
  // Ports run from 1 to 65535, so 0 and 65536 sit just outside either end. An IPv6 host needs
  // brackets, which are stripped from the result: "[::1]:8080" gives "::1" and "8080". Without
  // them "::1:80" is ambiguous, as its last group could be a port or part of the address.
  const AddressCase cases[] = {
      {"127.0.0.1:80", true, "127.0.0.1", "80"},
      {"example.org:443", true, "example.org", "443"},
      {"[::1]:8080", true, "::1", "8080"},
      {"example.org", false, "", ""},
      {"example.org:", false, "", ""},
      {":80", false, "", ""},
      {"example.org:0", false, "", ""},
      {"example.org:65536", false, "", ""},
      {"example.org:80x", false, "", ""},
      {"example.org:-1", false, "", ""},
      {"::1:80", false, "", ""},
      {"[::1]80", false, "", ""},
      {"exa mple.org:80", false, "", ""},
      {"$(reboot):80", true, "$(reboot)", "80"},  // only ever a name to resolve, never run
  };
  for (const auto& c : cases) {
    std::string host, port;
    EXPECT_EQ(rt::TcpReachabilityMonitor::splitAddress(c.address, host, port), c.ok) << c.address;
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.address;
      EXPECT_EQ(port, c.port) << c.address;
    }
  }
}

// A TCP port of ours on 127.0.0.1, listening or refusing.
class LoopbackPort {
 public:
  // Binding to port 0 lets the kernel pick a free port, so parallel runs don't collide.
  // getsockname then reads back the number chosen, in network byte order, hence ntohs.
  explicit LoopbackPort(bool listening, int backlog = 16) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Bound but not listening, the port stays ours and refuses every connect.
    if (listening) ::listen(fd_, backlog);
  }
  ~LoopbackPort() { close(); }
  // Can be called early to take the port down in mid-test. Setting fd_ to -1 keeps the destructor
  // from closing the same number again, which might by then belong to another descriptor.
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Runs the real TCP monitor on a runtime whose clock moves only when a test advances it, while the
// sockets answer in real time. Reports gather in reports_ in order of arrival and are not cleared
// between calls to start().
class ReachabilityProbe : public ::testing::Test {
 protected:
  // dir_ must stay declared before runtime_: members are built in declaration order, and
  // options(dir_) reads the finished path.
  ReachabilityProbe() : dir_(makeTempDir()), runtime_(options(dir_)) {}
  static rt::RuntimeOptions options(const fs::path& dir) {
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::desktop();
    return o;
  }
  ~ReachabilityProbe() override {
    // The monitor goes first, while the runtime that made it and the reports_ its handler writes
    // to still exist.
    monitor_.reset();
    fs::remove_all(dir_);
  }

  void start(const std::string& address) {
    monitor_ = runtime_.services().makeMonitor();
    monitor_->start(address, [this](bool up) { reports_.push_back(up); });
  }
  // Advances virtual time in poll steps, giving the kernel real time to answer, until a report
  // arrives or `ms` of virtual time have passed.
  void runUntilReport(double ms) {
    // Counting from the current size, not from empty, lets a test call this again to wait for a
    // second or third report.
    const std::size_t before = reports_.size();
    // With ms at 3000 this makes at most 60 steps of 50 virtual ms, each with about 1 ms of real
    // sleep, so a long virtual wait costs little real time.
    for (double t = 0; t < ms && reports_.size() == before; t += 50) {
      runtime_.advance(50);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  fs::path dir_;
  rt::Runtime runtime_;
  std::unique_ptr<rt::ReachabilityMonitor> monitor_;
  std::vector<bool> reports_;
};

TEST_F(ReachabilityProbe, ListeningPortIsAvailable) {
  LoopbackPort port(true);
  start(port.address());
  EXPECT_TRUE(reports_.empty()) << "no report inside start()";
  EXPECT_FALSE(monitor_->available()) << "unavailable until a probe succeeds";
  runUntilReport(3000);
  // Comparing the whole list also proves that there was a single report, not just that the last
  // one was true.
  EXPECT_EQ(reports_, std::vector<bool>{true});
  EXPECT_TRUE(monitor_->available());
}

TEST_F(ReachabilityProbe, ClosedPortIsUnavailable) {
  LoopbackPort port(false);
  start(port.address());
  runUntilReport(4000);
  EXPECT_EQ(reports_, std::vector<bool>{false});
  EXPECT_FALSE(monitor_->available());
}

TEST_F(ReachabilityProbe, ReportsTheFirstStatusThenOnlyChanges) {
  // Held by pointer so that the listener can be taken down halfway through the test.
  auto port = std::make_unique<LoopbackPort>(true);
  start(port->address());
  runUntilReport(3000);
  // The wait covers a full re-probe interval plus 4000 ms for that probe to finish. It would end
  // early on an unwanted report, which the next check would then catch.
  runUntilReport(rt::TcpReachabilityMonitor::kReprobeMs + 4000);  // re-probed: still up, silent
  EXPECT_EQ(reports_, std::vector<bool>{true});
  port.reset();
  runUntilReport(rt::TcpReachabilityMonitor::kReprobeMs + 4000);
  EXPECT_EQ(reports_, (std::vector<bool>{true, false}));
  EXPECT_FALSE(monitor_->available());
}

TEST_F(ReachabilityProbe, UnansweredConnectTimesOut) {
  // A listener whose queue is full drops new handshakes: the connect neither succeeds nor fails.
  LoopbackPort port(true, 0);
  std::vector<int> fillers;
  // With a backlog of 0 the queue holds very few connections, so four connects that nobody accepts
  // are enough to fill it. They are non-blocking because those that get no answer would otherwise
  // hang the test.
  for (int i = 0; i < 4; ++i) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(std::stoi(port.address().substr(10))));
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    fillers.push_back(fd);
  }
  // Lets the kernel finish queueing the fillers, so that the probe really meets a full queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  start(port.address());
  // The two waits bracket the timeout: nothing may be reported up to 300 ms before it, and the
  // failure must arrive by about 700 ms after it.
  runUntilReport(rt::TcpReachabilityMonitor::kTimeoutMs - 300);
  EXPECT_TRUE(reports_.empty()) << "still waiting before the timeout";
  runUntilReport(1000);
  EXPECT_EQ(reports_, std::vector<bool>{false});
  for (int fd : fillers) ::close(fd);
}

TEST_F(ReachabilityProbe, EmptyAddressNeverProbesNorReports) {
  // Measured as a baseline because the runtime may have tasks of its own; the test is about the
  // difference, not about zero.
  const std::size_t tasks = runtime_.scheduler().taskCount();
  start("");
  EXPECT_EQ(runtime_.scheduler().taskCount(), tasks);
  runtime_.advance(rt::TcpReachabilityMonitor::kReprobeMs * 2);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(ReachabilityProbe, StoppedOrDestroyedMonitorLeavesNoTask) {
  LoopbackPort port(true);
  const std::size_t tasks = runtime_.scheduler().taskCount();
  start(port.address());
  monitor_->stop();
  EXPECT_EQ(runtime_.scheduler().taskCount(), tasks);
  start(port.address());
  runUntilReport(3000);
  monitor_.reset();
  EXPECT_EQ(runtime_.scheduler().taskCount(), tasks);
  // A task left behind would run here, against a monitor that has already been destroyed.
  runtime_.advance(rt::TcpReachabilityMonitor::kReprobeMs * 2);
}

TEST_F(ReachabilityProbe, HandlerMayReplaceTheMonitor) {
  // The shell's network change makes a new monitor from inside a report.
  LoopbackPort port(true);
  monitor_ = runtime_.services().makeMonitor();
  int reports = 0;
  // Assigning monitor_ destroys the monitor whose report is still being delivered, so a monitor
  // must not rely on its own members once its handler returns. The assignment comes last in the
  // lambda, after its final use of a capture.
  monitor_->start(port.address(), [&](bool) {
    ++reports;
    monitor_ = runtime_.services().makeMonitor();
  });
  // This handler doesn't add to reports_, so the call can't stop early and runs the full 3000 ms.
  // The loop below adds another 60 steps of 50 ms to show that the replaced monitor stays quiet.
  runUntilReport(3000);
  for (int i = 0; i < 60; ++i) runtime_.advance(50);
  EXPECT_EQ(reports, 1);
}

// ---- the fakes

class FakeServicesTest : public ::testing::Test {
 protected:
  // services_ must be declared before fakes_, which is looked up from it. The handlers turn every
  // callback into a line of text in seen_, so tests can compare both the kind and the order of
  // events.
  FakeServicesTest() : services_(rt::Services::fakes()), fakes_(rt::fakesOf(services_)) {
    services_.adverts->onEvent = [this](rt::AdvertEvent e) {
      seen_.push_back(std::string("advert ") + rt::advertEventName(e));
    };
    services_.social->onShareDialog = [this](rt::ShareResult r) {
      seen_.push_back("share " + std::to_string(static_cast<int>(r)));
    };
    services_.social->onDeviceShareDone = [this] { seen_.push_back("device share done"); };
    services_.social->onSocialEvent = [this](const std::string& e) { seen_.push_back("social " + e); };
  }
  rt::Services services_;
  rt::FakeServices fakes_;
  std::vector<std::string> seen_;
};

TEST_F(FakeServicesTest, FakesAreFoundAgainAfterAMove) {
  // Moving Services hands over the service objects without recreating them, so pointers taken
  // before the move still refer to the same fakes.
  rt::Services moved = std::move(services_);
  rt::FakeServices f = rt::fakesOf(moved);
  EXPECT_EQ(f.adverts, fakes_.adverts);
  EXPECT_EQ(f.social, fakes_.social);
  EXPECT_EQ(f.monitors, fakes_.monitors);
  ASSERT_NE(f.adverts, nullptr);
  ASSERT_NE(f.push, nullptr);
  ASSERT_NE(f.monitors, nullptr);
  ASSERT_NE(f.urls, nullptr);
}

TEST_F(FakeServicesTest, EventsAreDrivenByName) {
  struct Case {
    std::string name, arg, seen;
  };
  const Case cases[] = {
      {"advert-failed", "", "advert advert-failed"},
      {"advert-received", "", "advert advert-received"},
      {"advert-presented", "", "advert advert-presented"},
      {"advert-dismissed", "", "advert advert-dismissed"},
      {"advert-left-application", "", "advert advert-left-application"},
      {"video-opened", "", "advert video-opened"},
      {"video-started", "", "advert video-started"},
      {"video-closed", "", "advert video-closed"},
      {"video-rewarded", "", "advert video-rewarded"},
      {"share-finished", "", "share 0"},
      {"share-cancelled", "", "share 1"},
      {"share-failed", "", "share 2"},
      {"device-share-done", "", "device share done"},
      {"signed-in", "", "social signed-in"},
      {"sign-in-cancelled", "", "social sign-in-cancelled"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the comparison below proves that one event causes exactly one
    // callback.
    seen_.clear();
    EXPECT_TRUE(rt::fireServiceEvent(services_, c.name, c.arg)) << c.name;
    EXPECT_EQ(seen_, std::vector<std::string>{c.seen}) << c.name;
  }
  // "sign-in-cancelled" was fired after "signed-in", so this also shows that a cancelled attempt
  // doesn't sign the user out.
  EXPECT_TRUE(services_.social->signedIn());
  EXPECT_TRUE(rt::fireServiceEvent(services_, "signed-out"));
  EXPECT_FALSE(services_.social->signedIn());
}

TEST_F(FakeServicesTest, SwitchesSetWhatTheServicesReport) {
  EXPECT_TRUE(services_.adverts->supported());
  EXPECT_TRUE(services_.social->deviceShareAvailable());
  // These names set state instead of calling a handler. They take "on" or "off"; other arguments
  // are refused, as the next test shows.
  EXPECT_TRUE(rt::fireServiceEvent(services_, "adverts-supported", "off"));
  EXPECT_TRUE(rt::fireServiceEvent(services_, "device-share-available", "off"));
  EXPECT_TRUE(rt::fireServiceEvent(services_, "push-available", "off"));
  EXPECT_FALSE(services_.adverts->supported());
  EXPECT_FALSE(services_.social->deviceShareAvailable());
  EXPECT_FALSE(services_.push->available());
  EXPECT_TRUE(rt::fireServiceEvent(services_, "adverts-supported", "on"));
  EXPECT_TRUE(services_.adverts->supported());
}

TEST_F(FakeServicesTest, UnknownNamesAndBadArgumentsAreRefused) {
  // Names are matched with their case, and a known name with a missing or unknown argument is
  // refused just like an unknown name.
  const std::pair<std::string, std::string> cases[] = {
      {"no-such-event", ""}, {"", ""}, {"network", "sideways"}, {"network", ""},
      {"adverts-supported", "maybe"}, {"adverts-supported", ""}, {"VIDEO-REWARDED", ""},
  };
  for (const auto& [name, arg] : cases)
    EXPECT_FALSE(rt::fireServiceEvent(services_, name, arg)) << name << " " << arg;
  // A refusal must have no side effect: no handler ran for any of the cases.
  EXPECT_TRUE(seen_.empty());
}

TEST_F(FakeServicesTest, NetworkReportsGoToTheNewestMonitor) {
  std::vector<std::string> got;
  auto older = services_.makeMonitor();
  // An empty address doesn't matter to the fake, which reports when a script tells it to; the TCP
  // monitor would stay silent with it.
  older->start("", [&](bool up) { got.push_back(std::string("older ") + (up ? "up" : "down")); });
  auto newer = services_.makeMonitor();
  newer->start("", [&](bool up) { got.push_back(std::string("newer ") + (up ? "up" : "down")); });
  EXPECT_EQ(fakes_.monitors->made(), 2);
  EXPECT_TRUE(rt::fireServiceEvent(services_, "network", "down"));
  EXPECT_FALSE(newer->available());
  EXPECT_TRUE(rt::fireServiceEvent(services_, "network-up"));
  EXPECT_TRUE(newer->available());
  // The older monitor never received a report, so it keeps its initial state even though the newer
  // one is up.
  EXPECT_FALSE(older->available());
  // Destroying the newest monitor takes it off the list, so the one before it becomes the target
  // again and gets the last "up".
  newer.reset();
  EXPECT_EQ(fakes_.monitors->newest(), older.get());
  EXPECT_TRUE(rt::fireServiceEvent(services_, "network", "up"));
  EXPECT_EQ(got, (std::vector<std::string>{"newer down", "newer up", "older up"}));
}

TEST_F(FakeServicesTest, RecordsCallsAndOpenedAddresses) {
  services_.adverts->start("banner");
  services_.adverts->loadRewardedVideo("video");
  // The load is recorded before it throws, which is why the expected list holds loadRewardedVideo
  // twice.
  fakes_.adverts->failLoads = true;
  EXPECT_THROW(services_.adverts->loadRewardedVideo("video"), std::exception);
  services_.push->registerApp("app", "sender", true);
  // The image is recorded by size, not content: the three bytes and the two dimensions become "3
  // bytes 800x800".
  services_.social->deviceShare("text", "https://example.org", false, {1, 2, 3}, 800, 800);
  EXPECT_EQ(fakes_.adverts->calls,
            (std::vector<std::string>{"start banner", "loadRewardedVideo video",
                                      "loadRewardedVideo video"}));
  EXPECT_EQ(fakes_.push->calls, std::vector<std::string>{"registerApp app sender true"});
  EXPECT_EQ(fakes_.social->calls,
            std::vector<std::string>{"deviceShare text | https://example.org | false | 3 bytes 800x800"});

  EXPECT_TRUE(services_.urls->open("https://example.org/a"));
  // The fake applies the allow-list too, and keeps refused addresses in a list apart from the
  // opened ones.
  EXPECT_FALSE(services_.urls->open("javascript:alert(1)"));
  EXPECT_EQ(fakes_.urls->opened, std::vector<std::string>{"https://example.org/a"});
  EXPECT_EQ(fakes_.urls->refused, std::vector<std::string>{"javascript:alert(1)"});
}

TEST(FakeNetworkChange, FiresTheLifecycleEvent) {
  rt::RuntimeOptions o;
  o.saveDir = makeTempDir();
  // Copied now because the options are moved into the runtime below, after which o.saveDir can't
  // be relied on.
  const fs::path dir = o.saveDir;
  {
    // The inner block ends the runtime before its save directory is removed.
    rt::Runtime runtime(std::move(o));
    int changes = 0;
    runtime.lifecycle().on(rt::LifecycleEvent::NetworkChange, "onNetworkChange",
                           [&] { ++changes; }, rt::kShellOwner);
    // The two-part form and the joined name mean the same event, so the handler is expected to run
    // twice.
    EXPECT_TRUE(rt::fireServiceEvent(runtime.services(), "network", "change"));
    EXPECT_TRUE(rt::fireServiceEvent(runtime.services(), "network-change"));
    EXPECT_EQ(changes, 2);
  }
  fs::remove_all(dir);
}

}  // namespace
