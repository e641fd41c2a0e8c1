#pragma once
// Level 9's two own puzzles as its views hold them, for the kind tests and the pictures.
#include "levels/level09/codes.h"
#include "levels/level09/latin_square.h"
#include "levels/level09/token_track.h"

namespace levels::level09 {

inline LatinSquareParams latinParams() {
  LatinSquareParams p;
  p.puzzle.solvedFlag = "puzzlesolved8";
  p.puzzle.rewards = {{20, "Bird", {}}};
  p.start = codes::kLatinStart;
  return p;
}

inline TokenTrackParams trackParams() {
  TokenTrackParams p;
  p.puzzle.solvedFlag = "puzzlesolved5";
  p.puzzle.rewards = {{17, "Bird", {}}};
  return p;
}

}  // namespace levels::level09
