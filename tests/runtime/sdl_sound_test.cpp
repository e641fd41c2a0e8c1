// The library's synthesised placeholders and the mixer back end's channel bookkeeping. The mixer
// runs on SDL's dummy audio driver, so no sound card is needed; a driver that cannot open must
// leave the game silent, never failing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/log.h"
#include "runtime/sdl/sdl_sound.h"
#include "runtime/sound_library.h"

namespace rt::test {
namespace {

TEST(SoundLibrary, EveryIdHasAnAudiblePlaceholderThatStartsAndEndsSilent) {
  constexpr int kRate = 22050;
  for (const std::string& id : Sound::library()) {
    SCOPED_TRACE(id);
    const SoundRecipe* recipe = findRecipe(id);
    ASSERT_NE(recipe, nullptr);
    const auto samples = synthesise(*recipe, kRate);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(recipe->lengthMs * kRate / 1000));
    int peak = 0;
    for (auto s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(std::abs(int(samples.front())), 200) << "no click at the start";
    EXPECT_LT(std::abs(int(samples.back())), 200) << "no click at the end (or the loop seam)";
  }
  for (const char* id : {"bgSound", "but1", "but2", "fit", "itemcollect", "draw"})
    EXPECT_NE(findRecipe(id), nullptr) << id;
  EXPECT_GE(findRecipe("bgSound")->lengthMs, 2000) << "the music is a loop of a few seconds";
  EXPECT_EQ(findRecipe("nope"), nullptr);
}

// Chooses SDL's audio driver while it lives and puts the old choice back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (saved_.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    sound = std::make_unique<SdlSound>();
    if (!sound->audible()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  void TearDown() override { sound.reset(); }
  AudioDriver driver{"dummy"};
  std::unique_ptr<SdlSound> sound;
};

TEST_F(SdlSoundTest, ChannelsPlayAndStopOneByOne) {
  const Channel music = sound->play("bgSound", 2147483647, 1.0, 7);
  const Channel click = sound->play("but1", 0, 0.2, 7);
  ASSERT_NE(music, kSilentChannel);
  ASSERT_NE(click, kSilentChannel);
  EXPECT_NE(music, click);
  EXPECT_TRUE(sound->playing(music));
  sound->stop(click);
  EXPECT_FALSE(sound->playing(click));
  EXPECT_TRUE(sound->playing(music)) << "stopping one channel leaves the others";
  sound->stop(kSilentChannel);  // always allowed
  sound->stop(click);           // twice too
  sound->stopAll();
  EXPECT_FALSE(sound->playing(music));
}

TEST_F(SdlSoundTest, StoppingAnOldChannelNeverStopsANewerSound) {
  const Channel first = sound->play("bgSound", 2147483647);
  sound->stop(first);
  const Channel second = sound->play("bgSound", 2147483647);  // may reuse the mixer channel
  EXPECT_NE(first, second);
  sound->stop(first);
  EXPECT_TRUE(sound->playing(second));
  sound->stopAll();
}

TEST_F(SdlSoundTest, StopOwnerStopsOnlyThatOwnersSounds) {
  const Channel shellMusic = sound->play("bgSound", 2147483647, 1.0, kShellOwner);
  const Channel levelLoop = sound->play("bgSound", 2147483647, 1.0, 42);
  const Channel otherLevel = sound->play("bgSound", 2147483647, 1.0, 43);
  sound->stopOwner(42);
  EXPECT_FALSE(sound->playing(levelLoop));
  EXPECT_TRUE(sound->playing(shellMusic));
  EXPECT_TRUE(sound->playing(otherLevel));
  sound->stopAll();
}

TEST_F(SdlSoundTest, ManyOverlappingEffectsAllGetChannels) {
  std::vector<Channel> channels;
  for (int i = 0; i < 40; ++i) channels.push_back(sound->play("bgSound", 2147483647, 0.1, 9));
  for (Channel c : channels) EXPECT_NE(c, kSilentChannel);
  sound->stopOwner(9);
  for (Channel c : channels) EXPECT_FALSE(sound->playing(c));
}

TEST_F(SdlSoundTest, UnknownIdIsLoggedAndSilent) {
  EXPECT_EQ(sound->play("nope"), kSilentChannel);
  EXPECT_TRUE(Log::contains("unknown sound: nope"));
  EXPECT_FALSE(sound->playing(kSilentChannel));
}

TEST(SdlSoundWithoutDevice, FallsBackToSilence) {
  AudioDriver driver("no-such-driver");
  Log::clear();
  {
    SdlSound sound;
    EXPECT_FALSE(sound.audible());
    EXPECT_EQ(sound.silence(), "no sound device");
    EXPECT_EQ(sound.play("but1"), kSilentChannel);
    sound.stop(kSilentChannel);
    sound.stopAll();
    sound.stopOwner(3);
    EXPECT_EQ(sound.play("nope"), kSilentChannel);
    EXPECT_TRUE(Log::contains("unknown sound: nope"));
  }
}

// The mixer library is opened when the sound is made; a machine without it plays silently.
TEST(SdlSoundWithoutLibrary, PlaysSilentlyAndSaysWhy) {
  AudioDriver driver("dummy");
  SdlSound sound("libSDL2_mixer-that-is-not-there.so.0");
  EXPECT_FALSE(sound.audible());
  EXPECT_EQ(sound.silence(), "no sound library");
  EXPECT_EQ(sound.play("bgSound", 2147483647), kSilentChannel);
  EXPECT_FALSE(sound.playing(1));
  sound.stop(1);
  sound.stopOwner(kShellOwner);
  sound.stopAll();
}

// What the process writes to stderr while `fn` runs.
template <class Fn>
std::string stderrOf(Fn&& fn) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("escape-stderr-" + std::to_string(getpid()));
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(out, STDERR_FILENO);
  close(out);
  fn();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::filesystem::remove(file);
  return text.str();
}

// Without a sound card (or with a driver that cannot open) the sound libraries say nothing on the
// terminal: the reason goes to the log, and the game plays silently.
TEST(SdlSoundWithoutDevice, SaysNothingOnTheTerminal) {
  for (const char* name : {"alsa", "pulseaudio", "no-such-driver"}) {
    SCOPED_TRACE(name);
    AudioDriver driver(name);
    bool audible = true;
    const std::string said = stderrOf([&] {
      SdlSound sound;
      audible = sound.audible();
      sound.play("but1");
    });
    if (audible) continue;  // this machine has that device after all
    EXPECT_EQ(said, "");
  }
}

}  // namespace
}  // namespace rt::test
