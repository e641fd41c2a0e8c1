/*
 * Turns a fixed table of tone recipes into 16-bit samples. soundRecipes(), findRecipe() and the
 * Sound members at the end all read the one table, so the ids that count as known are those that
 * can be synthesised. synthesise() adds a recipe's tones into a buffer of doubles, with waveAt()
 * giving the raw wave, and converts to integers last, so overlapping tones sum before clipping.
 */
#include "runtime/sound_library.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/sound.h"

namespace rt {
namespace {

// The music: a slow, quiet four-chord arpeggio, four seconds a turn.
std::vector<Tone> gentleLoop() {
  const double chords[4][3] = {{261.63, 329.63, 392.00},   // C
                               {220.00, 261.63, 329.63},   // A minor
                               {174.61, 220.00, 261.63},   // F
                               {196.00, 246.94, 293.66}};  // G
  std::vector<Tone> tones;
  for (int bar = 0; bar < 4; ++bar) {
    const double at = bar * 1000.0;
    tones.push_back({at, 1000, chords[bar][0] / 2, 0, 0.18});  // soft bass under each bar
    for (int step = 0; step < 4; ++step) {
      // The fourth step returns to the middle note: the first bar runs 261.63, 329.63, 392.00,
      // 329.63. Each note lasts 240 of its 250 ms, which leaves a short gap.
      const double hz = step == 3 ? chords[bar][1] : chords[bar][step];
      tones.push_back({at + step * 250.0, 240, hz, 0, 0.14, Wave::Triangle});
    }
  }
  return tones;
}

const std::vector<SoundRecipe>& recipeTable() {
  // Built on the first call and unchanged after it, so pointers from findRecipe() stay good for
  // the run. Tones should end within the length: in "fit" the second starts at 110, overlaps the
  // first by 20 ms and ends at 260.
  static const std::vector<SoundRecipe> table = {
      {"bgSound", 4000, gentleLoop()},
      {"but1", 90, {{0, 90, 880, 0, 0.35, Wave::Square}}},
      {"but2", 120, {{0, 60, 660, 0, 0.3, Wave::Square}, {60, 60, 990, 0, 0.3, Wave::Square}}},
      {"fit", 260, {{0, 130, 523.25, 0, 0.4}, {110, 150, 783.99, 0, 0.4}}},
      {"itemcollect", 320, {{0, 320, 600, 1400, 0.35, Wave::Triangle}, {160, 160, 1200, 1800, 0.2}}},
      {"draw", 150, {{0, 150, 0, 0, 0.15, Wave::Noise}}},
  };
  return table;
}

// Expects phase in [0, 1). The triangle rises from -1 at 0 through 0 at 0.25 to 1 at 0.5, then
// falls back.
double waveAt(Wave wave, double phase, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;  // a fixed generator: the same sound every run
      // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies in [-1, 1).
      return static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
  }
  return 0;
}

}  // namespace

const std::vector<SoundRecipe>& soundRecipes() { return recipeTable(); }

const SoundRecipe* findRecipe(const std::string& id) {
  for (const auto& r : recipeTable())
    if (r.id == id) return &r;
  return nullptr;
}

std::vector<std::int16_t> synthesise(const SoundRecipe& recipe, int sampleRate) {
  const auto total = static_cast<std::size_t>(std::max(0.0, recipe.lengthMs) * sampleRate / 1000);
  std::vector<double> mix(total, 0.0);
  std::uint32_t noise = 0x2545F491u;
  for (const Tone& tone : recipe.tones) {
    const auto first = static_cast<std::size_t>(tone.startMs * sampleRate / 1000);
    const auto count = static_cast<std::size_t>(tone.lengthMs * sampleRate / 1000);
    // A tone shorter than 40 ms ramps over a quarter of its length instead; the floor of 1 keeps
    // the divisions below sound for tiny counts.
    const double fade = std::max(1.0, std::min(count / 4.0, sampleRate * 0.01));  // 10 ms ramps
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < total; ++i) {
      const double t = static_cast<double>(i) / std::max<std::size_t>(1, count);
      const double hz = tone.endHz > 0 ? tone.hz + (tone.endHz - tone.hz) * t : tone.hz;
      const double envelope = std::min({1.0, i / fade, (count - i) / fade});
      mix[first + i] += tone.gain * envelope * waveAt(tone.wave, phase, noise);
      // Phase is accumulated rather than computed from time, so a slide bends the pitch without
      // jumps in the wave. Dropping whole turns keeps it in the range waveAt() needs.
      phase += hz / sampleRate;
      phase -= std::floor(phase);
    }
  }
  std::vector<std::int16_t> samples(total);
  for (std::size_t i = 0; i < total; ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767));
  return samples;
}

const std::vector<std::string>& Sound::library() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (const auto& r : recipeTable()) out.push_back(r.id);
    return out;
  }();
  return ids;
}

bool Sound::known(const std::string& id) const { return findRecipe(id) != nullptr; }

}  // namespace rt
