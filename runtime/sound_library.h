#pragma once
// The game's library sounds as recipes: each id is a short run of tones that a back end
// synthesises in memory as its placeholder. Adding a sound is adding a row.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

enum class Wave { Sine, Square, Triangle, Noise };

struct Tone {
  double startMs;     // from the sound's start; tones may overlap
  double lengthMs;
  double hz;          // start pitch
  double endHz;       // pitch at the end (a slide); 0: steady
  double gain;        // 0..1
  Wave wave = Wave::Sine;
};

struct SoundRecipe {
  std::string id;
  double lengthMs;    // the whole sound; for a loop, one turn of it
  std::vector<Tone> tones;
};

const std::vector<SoundRecipe>& soundRecipes();
const SoundRecipe* findRecipe(const std::string& id);

// Mono signed 16-bit samples at the given rate. Every tone fades in and out, so the sound starts
// and ends at silence and a loop has no click at its seam.
std::vector<std::int16_t> synthesise(const SoundRecipe& recipe, int sampleRate);

}  // namespace rt
