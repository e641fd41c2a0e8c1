#pragma once
// A frame's fingerprint: a hash of every shape and text the stage would draw, with its place,
// size and colour, taken without drawing a pixel. Two equal fingerprints are the same picture, so
// a window draws a frame only when its stage's fingerprint changed.
#include <cstdint>

namespace rt {

class Clip;

std::uint64_t frameFingerprint(const Clip& root);

}  // namespace rt
