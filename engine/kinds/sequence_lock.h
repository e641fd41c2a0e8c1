#pragma once
// SequenceLock: a panel of push buttons that opens when they are pressed in one fixed order. A
// wrong press starts the order again from step 1 (and does not itself count as a first step).
// Two forms: index order (step k expects button k, for k up to S; higher buttons are decoys) and
// a listed sequence (step k expects the k-th entry; entries may repeat). The step counter lives
// only while the view is shown; only the solved flag is saved.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace engine {

struct SequenceLockParams {
  enum Form { Index, Listed };
  PuzzleParams puzzle;
  int buttons = 0;                   // N: buttons `s1` .. `sN`
  Form form = Index;
  int steps = 0;                     // index form: S
  std::vector<int> sequence;         // listed form: the button each step expects
  std::vector<int> prerequisiteSteps;  // steps at which the prerequisites are tested (empty: all)
  int winDelayMs = 200;
  std::vector<std::string> faces;    // what each button shows (empty: its number)
  int columns = 0;                   // buttons per row (0: about square)
  // The grid cell (0-based, row by row) each button stands in (empty: s1 first, in turn), so
  // that the panel's order on screen need not be the order of the answer.
  std::vector<int> cells;
  // A page on frame 1 that lifts the input lock on entry, as a page behind a stage does.
  bool pageLiftsLock = false;
  // Not empty: the child of the page played from its frame 2 on every press, counted or not.
  std::string pressPlays;
  double width = 480, height = 320;
};

class SequenceLock : public PuzzleClip {
 public:
  explicit SequenceLock(SequenceLockParams params);
  const SequenceLockParams& params() const { return params_; }
  rt::Clip* button(int number) const { return child("s" + std::to_string(number)); }
  int cont() const { return cont_; }
  int stepCount() const;
  // The button each step expects, steps 1..stepCount().
  std::vector<int> answer() const;
  // Where button `number` (1-based) stands on the panel.
  rt::Rect buttonBox(int number) const { return cellBox(cellOf(number - 1)); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void press(const rt::Clip& button);
  void win();
  int expected(int step) const;
  bool testedAt(int step) const;
  const char* handlerName() const;
  rt::Rect cellBox(int cell) const;
  int cellOf(int index) const;

  SequenceLockParams params_;
  int cont_ = 1;
};

}  // namespace engine
