#pragma once
// Reachability as a real TCP probe of "host:port": a non-blocking connect, polled from the
// scheduler (no threads), with a timeout; then probed again after a pause. It reports its first
// result and then each change; until the first successful probe it is unavailable.
#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace rt {

class TcpReachabilityMonitor final : public ReachabilityMonitor {
 public:
  static constexpr double kPollMs = 250;
  static constexpr double kTimeoutMs = 3000;
  static constexpr double kReprobeMs = 30000;

  TcpReachabilityMonitor() = default;
  ~TcpReachabilityMonitor() override;
  TcpReachabilityMonitor(const TcpReachabilityMonitor&) = delete;
  TcpReachabilityMonitor& operator=(const TcpReachabilityMonitor&) = delete;

  void start(const std::string& address, std::function<void(bool available)> onStatus) override;
  void stop() override;
  bool available() const override { return available_; }

  // "host:port" or "[v6 literal]:port", port 1..65535; false for anything else.
  static bool splitAddress(const std::string& address, std::string& host, std::string& port);

 private:
  enum class Connect { InProgress, Connected, Exhausted };
  struct Target {
    sockaddr_storage addr;
    socklen_t length;
  };
  void beginProbe();
  Connect connectNext();
  void poll();
  void finish(bool reachable);
  void schedule(double ms, void (TcpReachabilityMonitor::*step)());
  void cancelTask();
  void closeSocket();

  std::string host_, port_;
  std::function<void(bool)> onStatus_;
  std::vector<Target> targets_;
  std::size_t next_ = 0;
  int fd_ = -1;
  double probeStarted_ = 0;
  Scheduler* scheduler_ = nullptr;
  TaskId task_ = 0;
  bool available_ = false;
  bool reported_ = false;
};

}  // namespace rt
