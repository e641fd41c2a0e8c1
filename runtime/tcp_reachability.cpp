/*
 * Finds out whether a TCP connection to one host and port can be made, as a small state machine
 * driven by scheduler delays. start() queues beginProbe(), which resolves the name and opens a
 * first connect; poll() then looks at the socket until it settles, moving through the resolved
 * addresses with connectNext(). A round ends in finish(), which stores the result, queues the next
 * round and reports a change. One task and one socket at most are held, in task_ and fd_, so
 * stop() ends a probe at whatever step it is.
 */
#include "runtime/tcp_reachability.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

// The queued step captures this, so it must be cancelled before the object goes.
TcpReachabilityMonitor::~TcpReachabilityMonitor() { stop(); }

bool TcpReachabilityMonitor::splitAddress(const std::string& address, std::string& host,
                                          std::string& port) {
  std::size_t colon;
  if (!address.empty() && address.front() == '[') {
    const std::size_t close = address.find(']');
    if (close == std::string::npos || close + 1 >= address.size() || address[close + 1] != ':')
      return false;
    // For "[::1]:443" the bracket closes at index 4, so the host is "::1", the colon is at 5 and
    // the port is "443".
    host = address.substr(1, close - 1);
    colon = close + 1;
  } else {
    colon = address.rfind(':');
    if (colon == std::string::npos) return false;
    host = address.substr(0, colon);
    if (host.find(':') != std::string::npos) return false;  // a bare v6 literal needs brackets
  }
  port = address.substr(colon + 1);
  if (host.empty() || port.empty() || port.size() > 5) return false;
  // The cast keeps bytes of 0x80 and above from counting as control characters where char is
  // signed.
  for (char c : host)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  // At most five digits get here, so the sum cannot pass 99999 and needs no overflow check.
  long number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 65535;
}

void TcpReachabilityMonitor::start(const std::string& address,
                                   std::function<void(bool available)> onStatus) {
  // Ends an earlier probe first; it also clears onStatus_ and scheduler_, so both are set after
  // it.
  stop();
  available_ = false;  // a new start reports its own first result
  reported_ = false;
  if (address.empty()) return;  // nothing configured: never probe, never report
  if (!splitAddress(address, host_, port_)) {
    Log::line("reachability: bad probe address (host:port expected): " + address);
    return;
  }
  if (!Runtime::exists()) {
    Log::line("reachability: no runtime to probe from");
    return;
  }
  scheduler_ = &Runtime::current().scheduler();
  onStatus_ = std::move(onStatus);
  // The first probe starts on the next loop turn, so no report arrives inside start().
  schedule(0, &TcpReachabilityMonitor::beginProbe);
}

// available_ is left alone, so available() still gives the last result after a stop. cancelTask()
// must run while scheduler_ is still set.
void TcpReachabilityMonitor::stop() {
  cancelTask();
  closeSocket();
  onStatus_ = nullptr;
  scheduler_ = nullptr;
}

void TcpReachabilityMonitor::beginProbe() {
  targets_.clear();
  next_ = 0;
  // Set once per round, so all addresses of the name share a single timeout.
  probeStarted_ = scheduler_->now();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host_.c_str(), port_.c_str(), &hints, &found) != 0 || found == nullptr) {
    finish(false);
    return;
  }
  for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
    // An address too large for Target would overrun the copy below.
    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Target t{};
    std::memcpy(&t.addr, a->ai_addr, a->ai_addrlen);
    t.length = a->ai_addrlen;
    targets_.push_back(t);
  }
  // The targets are copies, so the resolver's list can go before any connect is tried.
  freeaddrinfo(found);
  switch (connectNext()) {
    case Connect::InProgress: schedule(kPollMs, &TcpReachabilityMonitor::poll); break;
    case Connect::Connected: finish(true); break;
    case Connect::Exhausted: finish(false); break;
  }
}

// Tries addresses from next_ on until one connects or is under way. next_ stays on that address,
// so a caller that sees it fail later must advance next_ before calling again.
TcpReachabilityMonitor::Connect TcpReachabilityMonitor::connectNext() {
  closeSocket();
  while (next_ < targets_.size()) {
    const Target& t = targets_[next_];
    fd_ = ::socket(t.addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ >= 0) {
      if (::connect(fd_, reinterpret_cast<const sockaddr*>(&t.addr), t.length) == 0)
        return Connect::Connected;
      // A non-blocking connect normally ends up here, with the socket left open in fd_ for poll().
      // errno is read before closeSocket(), which could change it.
      if (errno == EINPROGRESS) return Connect::InProgress;
      closeSocket();
    }
    ++next_;
  }
  return Connect::Exhausted;
}

void TcpReachabilityMonitor::poll() {
  pollfd p{fd_, POLLOUT, 0};
  // The zero timeout makes this a look, not a wait, so the loop is never held up.
  if (::poll(&p, 1, 0) > 0 && p.revents != 0) {
    int error = 0;
    socklen_t len = sizeof error;
    // Writable only means that the connect has ended; SO_ERROR tells whether it succeeded.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
      finish(true);
      return;
    }
    ++next_;  // refused or failed: try the next address of the name
    switch (connectNext()) {
      case Connect::InProgress: break;
      case Connect::Connected: finish(true); return;
      case Connect::Exhausted: finish(false); return;
    }
  }
  // Also reached after moving on to another address, so a name with many slow addresses still
  // gives up after about 3000 ms.
  if (scheduler_->now() - probeStarted_ >= kTimeoutMs) {
    finish(false);
    return;
  }
  schedule(kPollMs, &TcpReachabilityMonitor::poll);
}

void TcpReachabilityMonitor::finish(bool reachable) {
  closeSocket();
  // The first result counts as a change even when it equals the initial false: results false,
  // false, true report false, nothing, true.
  const bool changed = !reported_ || reachable != available_;
  available_ = reachable;
  reported_ = true;
  // Queued before the handler runs, so that a stop() inside the handler cancels this round too.
  schedule(kReprobeMs, &TcpReachabilityMonitor::beginProbe);
  if (!changed || !onStatus_) return;
  // The handler may stop or even destroy this monitor (a network change replaces it): call a
  // copy, and touch nothing of ours afterwards.
  auto report = onStatus_;
  report(reachable);
}

void TcpReachabilityMonitor::schedule(double ms, void (TcpReachabilityMonitor::*step)()) {
  task_ = scheduler_->delay(
      ms,
      [this, step] {
        // Cleared before the step, because the step may queue the next one and store its id here.
        task_ = 0;
        (this->*step)();
      },
      kShellOwner);
}

void TcpReachabilityMonitor::cancelTask() {
  // The task lives in the scheduler of the runtime that was current at start; if that runtime
  // is gone, so is the task.
  if (task_ != 0 && scheduler_ != nullptr && Runtime::exists() &&
      &Runtime::current().scheduler() == scheduler_)
    scheduler_->cancel(task_);
  task_ = 0;
}

void TcpReachabilityMonitor::closeSocket() {
  if (fd_ >= 0) ::close(fd_);
  // The -1 makes a second call harmless, so a descriptor number reused elsewhere is not closed by
  // mistake.
  fd_ = -1;
}

}  // namespace rt
