/*
 * Turns sound recipes into mixer chunks and plays them on SDL_mixer channels through function
 * pointers bound at run time. The constructor works in stages: library, functions, audio
 * subsystem, device. A failure at one of them records a reason and leaves `open` false and `slots`
 * empty. A play then goes from id to cached chunk to idle channel, and the slot for that channel
 * remembers the id handed out and its owner. Finished sounds are not reported back, so a slot may
 * describe a play that has ended; lookups therefore ask the mixer whether the channel still plays.
 */
#include "runtime/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "runtime/log.h"
#include "runtime/shared_library.h"
#include "runtime/sound_library.h"

namespace rt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
// A loop count this large means "repeat without end"; play() turns it into the mixer's -1.
constexpr int kEndless = 2147483647;

// A RIFF/WAVE image of mono 16-bit samples, so the mixer converts it to the device's format.
std::vector<Uint8> wavImage(const std::vector<std::int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<Uint32>(samples.size() * 2);
  std::vector<Uint8> out(44 + dataBytes);
  // Both helpers write the low byte first, as RIFF requires, whatever the machine's own byte
  // order: 44100 (0xAC44) is stored as 44 AC 00 00.
  auto put32 = [&](std::size_t at, Uint32 v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<Uint8>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, Uint16 v) {
    out[at] = static_cast<Uint8>(v);
    out[at + 1] = static_cast<Uint8>(v >> 8);
  };
  std::memcpy(&out[0], "RIFF", 4);
  // The RIFF size leaves out the 8 bytes of the tag and of the size itself. Three samples give 6
  // data bytes, a size of 42 here and an image of 50 bytes.
  put32(4, 36 + dataBytes);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);   // PCM
  put16(22, 1);   // mono
  put32(24, static_cast<Uint32>(rate));
  put32(28, static_cast<Uint32>(rate * 2));
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, dataBytes);
  for (std::size_t i = 0; i < samples.size(); ++i) put16(44 + 2 * i, static_cast<Uint16>(samples[i]));
  return out;
}

// The mixer's functions, looked up in the library opened at run time (the program does not link
// it, so it starts without loading the mixer and its codecs). Only their types come from the
// header.
struct Mixer {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;

  // Every function found, or why not.
  std::string load(const SharedLibrary& library) {
    std::string missing;
    library.bind(OpenAudio, "Mix_OpenAudio", missing);
    library.bind(CloseAudio, "Mix_CloseAudio", missing);
    library.bind(AllocateChannels, "Mix_AllocateChannels", missing);
    library.bind(LoadWAV_RW, "Mix_LoadWAV_RW", missing);
    library.bind(FreeChunk, "Mix_FreeChunk", missing);
    library.bind(PlayChannelTimed, "Mix_PlayChannelTimed", missing);
    library.bind(Playing, "Mix_Playing", missing);
    library.bind(Volume, "Mix_Volume", missing);
    library.bind(HaltChannel, "Mix_HaltChannel", missing);
    return missing.empty() ? "" : "the sound library lacks " + missing;
  }
};

}  // namespace

struct SdlSound::Impl {
  struct Slot {
    Channel id = kSilentChannel;  // the play now on this mixer channel
    OwnerId owner = kNoOwner;
  };
  Mixer mix;
  bool audioInit = false;
  bool open = false;
  // Points at the first stage that failed; set only by the constructor.
  std::string silence;  // why every play is silent; "" while the device plays
  std::map<std::string, Mix_Chunk*> chunks;
  // Indexed by mixer channel and kept as long as the number of channels allocated. Empty until the
  // device opens, which keeps the loops below from calling unbound mixer functions.
  std::vector<Slot> slots;
  Channel next = 1;

  Mix_Chunk* chunk(const std::string& id) {
    auto it = chunks.find(id);
    if (it != chunks.end()) return it->second;
    const SoundRecipe* recipe = findRecipe(id);
    if (!recipe) return nullptr;
    const std::vector<Uint8> wav = wavImage(synthesise(*recipe, kSampleRate), kSampleRate);
    // The 1 makes the mixer close the memory stream. The chunk holds its own converted samples, so
    // `wav` may go when this returns.
    Mix_Chunk* made = mix.LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!made) Log::line("cannot make sound " + id + ": " + Mix_GetError());
    // A failure is cached as null too: the sound is not synthesised again and its error is logged
    // once.
    chunks.emplace(id, made);
    return made;
  }

  // The mixer channel now playing this id, or -1.
  int channelOf(Channel id) const {
    // Slots that have not been used carry this id, so it must not be searched for.
    if (id == kSilentChannel) return -1;
    for (std::size_t c = 0; c < slots.size(); ++c)
      if (slots[c].id == id) return mix.Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
  }

  int freeChannel() {
    for (std::size_t c = 0; c < slots.size(); ++c)
      if (!mix.Playing(static_cast<int>(c))) return static_cast<int>(c);
    // Reached only when every channel is busy. The pool doubles from 32 to 64, 128 and 256, then a
    // further play is refused.
    if (slots.size() >= kMostChannels) return -1;
    const int first = static_cast<int>(slots.size());
    // Sized by what the mixer reports, not by what was asked; if it gave no more, the result is
    // -1. Otherwise `first` is the lowest of the new, idle channels.
    slots.resize(static_cast<std::size_t>(mix.AllocateChannels(first * 2)));
    return static_cast<int>(slots.size()) > first ? first : -1;
  }
};

namespace {

// While the sound device is opened, the system's sound libraries write their own complaints
// straight to stderr (a machine without a sound card gives several); the reason reaches our log
// instead, as one line.
class QuietStderr {
 public:
  QuietStderr() {
    // Text already buffered must reach the real stderr before the descriptor changes.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    // Without a saved copy the constructor redirected nothing, so there is nothing to restore.
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlSound::SdlSound(const char* mixerLibrary) : impl_(std::make_unique<Impl>()) {
  static bool said = false;  // one line per run, however many times the device is tried
  auto silent = [&](const char* what, const std::string& why) {
    impl_->silence = what;
    if (!said) Log::line("audio unavailable: " + why + " (sounds are silent)");
    said = true;
  };
  const SharedLibrary library = SharedLibrary::open({mixerLibrary});
  if (!library) {
    silent("no sound library", library.why());
    return;
  }
  if (std::string why = impl_->mix.load(library); !why.empty()) {
    silent("no sound library", why);
    return;
  }
  bool opened = false;
  {
    // The block ends before a failure is logged, so stderr is back by then.
    QuietStderr quiet;
    impl_->audioInit = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    opened = impl_->audioInit && impl_->mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  // Tested before `opened`, which is false in this case too, so that the error is read from the
  // layer that failed.
  if (!impl_->audioInit) {
    silent("no sound device", SDL_GetError());
    return;
  }
  if (!opened) {
    silent("no sound device", Mix_GetError());
    return;
  }
  impl_->open = true;
  impl_->slots.resize(static_cast<std::size_t>(impl_->mix.AllocateChannels(kFirstChannels)));
}

SdlSound::~SdlSound() {
  if (impl_->open) {
    // Channels stop first, then their chunks are freed, and the device closes last, since the
    // chunks belong to the mixer.
    impl_->mix.HaltChannel(-1);
    for (auto& [id, chunk] : impl_->chunks)
      if (chunk) impl_->mix.FreeChunk(chunk);
    impl_->mix.CloseAudio();
  }
  // Apart from `open`: the subsystem may have started although the device did not open.
  if (impl_->audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::audible() const { return impl_->open; }

const std::string& SdlSound::silence() const { return impl_->silence; }

Channel SdlSound::play(const std::string& id, int loops, double volume, OwnerId owner) {
  // Checked before the device, so a misspelt id is logged on a silent machine as well.
  if (!known(id)) {
    Log::line("unknown sound: " + id);
    return kSilentChannel;
  }
  if (!impl_->open) return kSilentChannel;
  Mix_Chunk* chunk = impl_->chunk(id);
  if (!chunk) return kSilentChannel;
  const int channel = impl_->freeChannel();
  if (channel < 0) {
    Log::line("no free sound channel for " + id);
    return kSilentChannel;
  }
  // The volume is set before the channel starts, so not one sample plays louder.
  const double level = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  // A volume of 0.5 becomes 64 of 128; one that is NaN or infinite plays at full level.
  impl_->mix.Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
  // The mixer counts repeats after the first pass: 0 plays once, 2 plays three times, and a
  // negative count is taken as 0.
  const int repeats = loops >= kEndless ? -1 : std::max(loops, 0);
  if (impl_->mix.PlayChannelTimed(channel, chunk, repeats, -1) < 0) {
    Log::line("cannot play sound " + id + ": " + Mix_GetError());
    return kSilentChannel;
  }
  // Written only once the play has started, replacing the finished play's id, which from then on
  // matches no slot.
  impl_->slots[static_cast<std::size_t>(channel)] = {impl_->next++, resolveOwner(owner)};
  return impl_->slots[static_cast<std::size_t>(channel)].id;
}

void SdlSound::stop(Channel channel) {
  const int c = impl_->channelOf(channel);
  if (c >= 0) impl_->mix.HaltChannel(c);
}

void SdlSound::stopAll() {
  // Guarded because the function pointer may be unbound when opening failed.
  if (impl_->open) impl_->mix.HaltChannel(-1);
}

void SdlSound::stopOwner(OwnerId owner) {
  for (std::size_t c = 0; c < impl_->slots.size(); ++c) {
    const auto& slot = impl_->slots[c];
    // The playing test skips slots whose sound has already ended.
    if (slot.id != kSilentChannel && slot.owner == owner && impl_->mix.Playing(static_cast<int>(c)))
      impl_->mix.HaltChannel(static_cast<int>(c));
  }
}

bool SdlSound::playing(Channel channel) const { return impl_->channelOf(channel) >= 0; }

}  // namespace rt
