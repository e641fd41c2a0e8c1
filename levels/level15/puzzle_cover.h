#pragma once
// PuzzleCover: a cover or lid that stands open for good only once a puzzle elsewhere is solved.
// Until then a tap on its part `mc` opens it for this showing alone: it keeps no flag, so the next
// visit finds it closed again. Frame 1 rests closed (or goes to the last frame when the puzzle's
// flag is set); a tap plays "draw" and plays on to `openStop`, which stops and lifts the input
// lock; the last frame, reached only from frame 1, stops, lifts the lock and holds the contents.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace levels::level15 {

struct PuzzleCoverParams {
  std::string flag;                     // `puzzlesolved`N that keeps it open
  int openStop = 2;                     // where a tap's opening rests
  int last = 13;                        // the open state of a solved puzzle
  std::vector<rt::Placement> contents;  // on the last frame (a scene button)
  std::string caption = "Cover";
};

class PuzzleCover : public rt::Clip {
 public:
  explicit PuzzleCover(PuzzleCoverParams params);
  const PuzzleCoverParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void tapped();
  void rest();
  PuzzleCoverParams params_;
};

rt::Placement puzzleCover(const std::string& name, rt::Rect box, PuzzleCoverParams params);

}  // namespace levels::level15
