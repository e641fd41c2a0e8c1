#pragma once
// Sounds by id: play with a loop count and volume, stop one channel, stop every sound, stop what
// one owner (a module being unloaded) plays. Channel 0 is the silent placeholder: stopping it is
// always allowed. An unknown id plays nothing, says so in the log and returns channel 0.
#include <map>
#include <string>
#include <vector>

#include "runtime/owner.h"

namespace rt {

using Channel = int;
constexpr Channel kSilentChannel = 0;

class Sound {
 public:
  virtual ~Sound() = default;
  // loops: how many times the sound repeats after its first play (2147483647: endless).
  virtual Channel play(const std::string& id, int loops = 0, double volume = 1.0,
                       OwnerId owner = kNoOwner) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
  virtual void stopOwner(OwnerId owner) = 0;
  virtual bool playing(Channel channel) const = 0;
  virtual bool known(const std::string& id) const;
  // kNoOwner stands for the owner of the code running now (a module's script, the shell).
  static OwnerId resolveOwner(OwnerId owner);
  // The library: the ids the game plays. Back ends may synthesise a short placeholder for each.
  static const std::vector<std::string>& library();
};

// Plays nothing; remembers what was asked, for tests and headless runs.
class RecordingSound : public Sound {
 public:
  struct Play {
    std::string id;
    int loops;
    double volume;
    OwnerId owner;
    Channel channel;
  };
  Channel play(const std::string& id, int loops, double volume, OwnerId owner) override;
  void stop(Channel channel) override;
  void stopAll() override;
  void stopOwner(OwnerId owner) override;
  bool playing(Channel channel) const override;

  const std::vector<Play>& plays() const { return plays_; }
  std::vector<Channel> active() const;
  int stopAllCount() const { return stopAll_; }
  void forget() { plays_.clear(); }

 private:
  std::vector<Play> plays_;
  std::map<Channel, OwnerId> live_;
  Channel next_ = 1;
  int stopAll_ = 0;
};

}  // namespace rt
