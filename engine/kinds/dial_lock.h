#pragma once
// DialLock: a lock with dials that turn one step per tap until each shows a right position and
// every prerequisite holds; then the lock opens on its solved view (or sends the game clip to a
// scene). A dial's frames are its positions, from 1; its last frame is an end stop (no wrap).
// Only the solved flag is saved: every visit starts with all dials on position 1.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct Dial {
  std::vector<int> accepted;        // the positions that count as right; empty: not tested
  int positions = 0;                // frames of the dial (0: 16, or one past the highest accepted)
  std::vector<std::string> faces;   // what each position shows (empty: its number)
  rt::Rect box;                     // empty: the dials stand in a row
};

struct DialLockParams {
  PuzzleParams puzzle;
  std::vector<Dial> dials;
  std::string dialPrefix = "s";     // dials `s1` .. `sN` (some levels name them `v1` ..)
  int winDelayMs = 200;             // from the win to the solved view
  double width = 480, height = 240; // the clip's box unless its placement gives one
};

class DialLock : public PuzzleClip {
 public:
  explicit DialLock(DialLockParams params);
  const DialLockParams& params() const { return params_; }
  rt::Clip* dial(int number) const;  // 1-based
  int dialCount() const { return static_cast<int>(params_.dials.size()); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickFun(rt::Clip& dial);
  void clickFun1();
  void showSkipWin() override;
  rt::Rect dialBox(int index) const;

  DialLockParams params_;
};

}  // namespace engine
