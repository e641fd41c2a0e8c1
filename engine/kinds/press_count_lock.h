#pragma once
// PressCountLock: a panel of push buttons in which every button needs its own number of presses,
// given in one unbroken run. Pressing another button before a run is complete, or a completed
// button once more, starts the whole panel again; the runs may come in any order. The counters
// are never shown and never saved: every visit starts with all of them at 1.
//
// Counter k starts at 1 and counts one per press up to `corrarr[k]`, so button k needs
// corrarr[k] - 1 presses (a target of 1 means "never press it": any press of it resets all).
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct PressCountLockParams {
  PuzzleParams puzzle;
  // The targets of buttons `s1` .. `sN`, in order (the game's table `corrarr` without its unused
  // entry 0): level 2's lock is {5, 7, 4, 8, 6}.
  std::vector<int> targets;
  int winDelayMs = 200;               // from the win to the solved view
  std::vector<std::string> faces;     // what each button shows (empty: its number)
  int columns = 0;                    // buttons per row (0: one row up to eight buttons)
  double width = 480, height = 240;
};

class PressCountLock : public PuzzleClip {
 public:
  explicit PressCountLock(PressCountLockParams params);
  const PressCountLockParams& params() const { return params_; }
  int buttonCount() const { return static_cast<int>(params_.targets.size()); }
  rt::Clip* button(int number) const { return child("s" + std::to_string(number)); }
  // Counter `a`k (1-based); 1 before any counted press.
  int counter(int number) const;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickFun11(const rt::Clip& button);
  void resetfun();
  void clickFun111();
  bool allDone() const;
  rt::Rect buttonBox(int index) const;

  PressCountLockParams params_;
  std::vector<int> a_;        // counters, index 0 unused
  std::vector<int> corrarr_;  // targets, index 0 unused
};

}  // namespace engine
