#pragma once
// GaugeLock: a panel of push buttons, each driving its own display beside it (a gauge, counter or
// indicator whose frames are its readings): button k moves display k. The lock opens when every
// display shows its target reading and the prerequisites hold. A display's last frame is an end
// stop: no wrap, no way back in the same visit; the displays' frames are the lock's whole state
// and are never saved. The win unhooks the buttons but takes no input lock.
//
// The display step is the instance's: one frame on per tap (the kind's usual step), the display's
// own animation played from its frame 2 (level 2's panel), or played on from its next frame to
// its next resting frame (one notch a tap).
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct Gauge {
  int target = 0;                  // the reading that counts as right (0: not tested)
  int frames = 0;                  // readings (0: ten, or the target when it is higher)
  // Where the display's own animation comes to rest (the played steps); the last frame always
  // is one. Empty: every frame.
  std::vector<int> rests;
  std::vector<std::string> faces;  // what each reading shows (empty: its number)
};

struct GaugeLockParams {
  enum Step { OneFrame, PlayFromFrame2, PlayToNextRest };
  PuzzleParams puzzle;
  std::vector<Gauge> gauges;       // button `s`k drives display `m`k
  Step step = OneFrame;
  // 0: the test follows each tap at once. Otherwise each tap starts its own timer and the test
  // judges the displays as they stand when it runs; a test still pending when the view is left,
  // or after the win, does nothing.
  int testDelayMs = 0;
  int winDelayMs = 200;            // from the win to the solved view
  // Buttons that are clips rather than plain buttons: the hand cursor, and frame 1 on entry.
  bool handCursor = false;
  double width = 480, height = 260;
};

class GaugeLock : public PuzzleClip {
 public:
  explicit GaugeLock(GaugeLockParams params);
  const GaugeLockParams& params() const { return params_; }
  int gaugeCount() const { return static_cast<int>(params_.gauges.size()); }
  rt::Clip* button(int number) const { return child("s" + std::to_string(number)); }
  rt::Clip* display(int number) const { return child("m" + std::to_string(number)); }
  // A lock without a single target is a decoy: its taps only move the displays.
  bool decoy() const;
  bool skippable() const override { return !decoy(); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickFun(const rt::Clip& button);
  void clickFun1();
  void step(rt::Clip& display);
  void showSkipWin() override;
  rt::Rect buttonBox(int index) const;
  rt::Rect displayBox(int index) const;

  GaugeLockParams params_;
  bool won_ = false;
};

}  // namespace engine
