#pragma once
// Sound over SDL_mixer: each library id is synthesised once, on first play, into a chunk; every
// play takes a free mixer channel. Channel ids handed out never repeat, so stopping an old id
// cannot stop a newer sound that reuses its mixer channel. The mixer library is opened when the
// sound is made, not when the program starts. Without the library or an audio device every play
// is silent (said once in the log) and nothing fails.
#include <memory>
#include <string>

#include "runtime/sound.h"

namespace rt {

class SdlSound : public Sound {
 public:
  static constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
  explicit SdlSound(const char* mixerLibrary = kMixerLibrary);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  Channel play(const std::string& id, int loops = 0, double volume = 1.0,
               OwnerId owner = kNoOwner) override;
  void stop(Channel channel) override;
  void stopAll() override;
  void stopOwner(OwnerId owner) override;
  bool playing(Channel channel) const override;

  bool audible() const;  // false: the device did not open and every play is silent
  // Why every play is silent ("no sound library", "no sound device"); "" when audible.
  const std::string& silence() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
