/*
 * Takes play requests before and after the back end exists: they wait in held_ until open() makes
 * it, then go straight through. Each accepted request takes its number from next_, and channels_
 * maps that number to the back end's own. open() moves held plays across under their old numbers,
 * so a channel handed out early still works.
 */
#include "runtime/deferred_sound.h"

#include "runtime/log.h"

namespace rt {

DeferredSound::DeferredSound(Factory make) : make_(std::move(make)) {}

void DeferredSound::open() {
  if (backEnd_) return;
  backEnd_ = make_ ? make_() : nullptr;
  if (!backEnd_) backEnd_ = std::make_unique<RecordingSound>();  // nothing to play on: silent
  // A play the back end refuses gets no entry in channels_, so playing() turns false for it once
  // held_ is cleared.
  for (const auto& [ours, held] : held_) {
    const Channel theirs = backEnd_->play(held.id, held.loops, held.volume, held.owner);
    if (theirs != kSilentChannel) channels_[ours] = theirs;
  }
  held_.clear();
}

Channel DeferredSound::play(const std::string& id, int loops, double volume, OwnerId owner) {
  if (!known(id)) {
    Log::line("unknown sound: " + id);
    return kSilentChannel;
  }
  owner = resolveOwner(owner);  // whose code asks now, not whose runs when the back end comes
  const Channel ours = next_++;
  if (!backEnd_) {
    held_[ours] = {id, loops, volume, owner};
    return ours;
  }
  forgetEnded();
  const Channel theirs = backEnd_->play(id, loops, volume, owner);
  if (theirs == kSilentChannel) return kSilentChannel;
  channels_[ours] = theirs;
  return ours;
}

void DeferredSound::stop(Channel channel) {
  held_.erase(channel);
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  // channels_ is filled only once a back end exists, so an entry found here means backEnd_ is set.
  backEnd_->stop(it->second);
  channels_.erase(it);
}

void DeferredSound::stopAll() {
  held_.clear();
  channels_.clear();
  if (backEnd_) backEnd_->stopAll();
}

void DeferredSound::stopOwner(OwnerId owner) {
  for (auto it = held_.begin(); it != held_.end();) it = it->second.owner == owner ? held_.erase(it) : std::next(it);
  // channels_ keeps its entries here; forgetEnded() drops the ended ones at the next play().
  if (backEnd_) backEnd_->stopOwner(owner);
}

bool DeferredSound::playing(Channel channel) const {
  if (held_.count(channel)) return true;
  auto it = channels_.find(channel);
  return it != channels_.end() && backEnd_->playing(it->second);
}

void DeferredSound::forgetEnded() {
  for (auto it = channels_.begin(); it != channels_.end();)
    it = backEnd_->playing(it->second) ? std::next(it) : channels_.erase(it);
}

}  // namespace rt
