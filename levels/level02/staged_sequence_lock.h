#pragma once
// StagedSequenceLock: a panel of push buttons solved in stages, one solved flag a stage. Stage k
// is frame k of the clip; in every stage step j expects button j (index order) up to the stage's
// length, a wrong press sets the stage's counter back to 1, and a stage may need flags of its own
// at every step. A stage's win locks input, unhooks the buttons, uses up its items, saves its flag
// and, after a wait, shows the next stage (whose frame lifts the lock again) or, after the last
// stage, plays the solved view. The counters live only while the view is shown: a visit starts
// at the first unsolved stage with its counter at 1.
//
// Timeline: 1 .. K the stages; K+1 .. L the solved view (L stops, lifts the lock and hides the
// rewards already taken). The clip's solved flag is the last stage's.
#include <string>
#include <utility>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels {

struct PressStage {
  std::string flag;              // `puzzlesolved`N
  int length = 0;                // S: the buttons s1 .. sS, in turn
  engine::Flags prerequisites;   // tested at every step of the stage
  std::vector<int> consumes;     // items the stage's win takes out of the inventory
  std::string handler;           // the press handler's name ("clickFun6")
};

struct StagedSequenceParams {
  engine::PuzzleParams puzzle;   // its solvedFlag is set from the last stage
  std::vector<PressStage> stages;
  int buttons = 12;              // s1 .. sN; the unnumbered button `s` answers nothing
  std::vector<std::string> faces;             // what button k shows
  std::vector<std::pair<int, int>> spots;     // where button k stands (column, row)
  int columns = 4, rows = 3;
  int winDelayMs = 200;
  double width = 420, height = 320;
};

class StagedSequenceLock : public engine::PuzzleClip {
 public:
  explicit StagedSequenceLock(StagedSequenceParams params);
  const StagedSequenceParams& params() const { return params_; }
  int stageCount() const { return static_cast<int>(params_.stages.size()); }
  // The stage on show (1-based; 0 in the solved view) and its step counter.
  int stage() const;
  int counter() const { return counter_; }
  // Each stage's items, with the stage's flag.
  std::vector<ItemUse> itemUses() const override;
  // Wins the stage on show, as its presses would.
  bool winAsSkipped() override;
  rt::Clip* button(int number) const { return child("s" + std::to_string(number)); }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void enterStage(int k);
  void hook(int k);
  void unhook(int k);
  void press(int k, const rt::Clip& button);
  void win(int k);
  rt::Rect buttonBox(int index) const;

  StagedSequenceParams params_;
  int counter_ = 1;
};

}  // namespace levels
