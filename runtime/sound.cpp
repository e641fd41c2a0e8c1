/*
 * Keeps the books of a sound player without playing: play() enters a known id in live_ under its
 * owner, and the stop calls take it out. plays_ records each request, unknown ids included, and is
 * untouched by stops.
 */
#include "runtime/sound.h"

#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

OwnerId Sound::resolveOwner(OwnerId owner) {
  // An explicit owner wins; without a Runtime, the shell owns the sound.
  if (owner != kNoOwner) return owner;
  return Runtime::exists() ? Runtime::current().currentOwner() : kShellOwner;
}

Channel RecordingSound::play(const std::string& id, int loops, double volume, OwnerId owner) {
  owner = resolveOwner(owner);
  if (!known(id)) {
    Log::line("unknown sound: " + id);
    plays_.push_back({id, loops, volume, owner, kSilentChannel});
    return kSilentChannel;
  }
  // No timer ends a channel: even a one-shot counts as playing until it is stopped.
  Channel c = next_++;
  live_[c] = owner;
  plays_.push_back({id, loops, volume, owner, c});
  return c;
}

void RecordingSound::stop(Channel channel) { live_.erase(channel); }

void RecordingSound::stopAll() {
  live_.clear();
  ++stopAll_;
}

void RecordingSound::stopOwner(OwnerId owner) {
  for (auto it = live_.begin(); it != live_.end();)
    it = it->second == owner ? live_.erase(it) : std::next(it);
}

bool RecordingSound::playing(Channel channel) const { return live_.count(channel) != 0; }

std::vector<Channel> RecordingSound::active() const {
  std::vector<Channel> out;
  for (const auto& [c, o] : live_) out.push_back(c);
  return out;
}

}  // namespace rt
