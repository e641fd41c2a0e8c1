#pragma once
// LampTriplePanel: lamps `a1` .. `aL` pressed three at a time. The third press of a triple, when
// it repeats neither earlier press, searches the triple table in its order: the first row whose
// three lamps are all lit sends its display `sK` to its frame. The third press then either wins
// (every display on its goal frame and the prerequisites held) or ends the triple: `darkenMs`
// later every lamp goes dark, also a lamp pressed in the meantime (that press still counts as the
// first of the next triple).
//
// A lamp's frame 1 is dark, frame 2 lit; a display's frame f shows `digits[f-1]`. Only the solved
// flag is saved: the displays start afresh on every visit. The win sets and saves the flag and
// shows the solved view (frame 2) at once, with no input lock.
#include <array>
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace levels::level13 {

struct LampTriple {
  std::array<int, 3> lamps;
  int display = 0;  // K of `sK`
  int frame = 0;    // the frame the row sends it to
};

struct LampTriplePanelParams {
  engine::PuzzleParams puzzle;        // page 1, solved view on frame 2
  int lamps = 11;
  std::vector<LampTriple> triples;    // in search order
  std::vector<int> goal;              // entry K-1: the frame display K must show
  std::vector<std::string> digits;    // entry f-1: what a display shows on frame f
  int darkenMs = 100;
  std::vector<rt::Rect> lampBoxes;    // entry k-1: lamp k
  std::vector<rt::Rect> displayBoxes; // entry K-1: display K
  std::string caption = "Press three lamps to set a display";
  double width = 600, height = 400;
};

class LampTriplePanel : public engine::PuzzleClip {
 public:
  static constexpr int kDark = 1, kLit = 2;

  explicit LampTriplePanel(LampTriplePanelParams params);
  const LampTriplePanelParams& params() const { return params_; }
  int displays() const { return static_cast<int>(params_.goal.size()); }
  rt::Clip* lamp(int k) const { return child("a" + std::to_string(k)); }
  rt::Clip* display(int k) const { return child("s" + std::to_string(k)); }
  // The frames of the displays, entry K-1 for display K.
  std::vector<int> displayFrames() const;
  int presses() const { return oneclick_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void startfun();
  void click_fun(int k);
  bool lit(int k) const;
  bool goalMet() const;

  LampTriplePanelParams params_;
  int oneclick_ = 0;
  int f1_ = 0, f2_ = 0;
};

}  // namespace levels::level13
