#pragma once
// A sound whose back end is made later than the game starts (the window makes it right after the
// first frame is shown, so opening the sound library and device does not hold that frame up).
// Until then every play is held and counts as playing; stopping it (by channel, by owner, or all)
// drops it; when the back end comes, the held plays start on it, in the order they were asked.
// Channels are this sound's own, so an id handed out before never stands for another sound after.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/sound.h"

namespace rt {

class DeferredSound : public Sound {
 public:
  using Factory = std::function<std::unique_ptr<Sound>()>;
  explicit DeferredSound(Factory make);

  // Makes the back end (once) and starts what is held.
  void open();
  bool opened() const { return backEnd_ != nullptr; }

  Channel play(const std::string& id, int loops = 0, double volume = 1.0, OwnerId owner = kNoOwner) override;
  void stop(Channel channel) override;
  void stopAll() override;
  void stopOwner(OwnerId owner) override;
  bool playing(Channel channel) const override;

 private:
  struct Held {
    std::string id;
    int loops;
    double volume;
    OwnerId owner;
  };
  // Forgets the back end's channels that have ended, so the table stays as small as what plays.
  void forgetEnded();

  Factory make_;
  std::unique_ptr<Sound> backEnd_;
  std::map<Channel, Held> held_;          // before the back end: by our channel, in play order
  std::map<Channel, Channel> channels_;   // ours to the back end's
  Channel next_ = 1;
};

}  // namespace rt
