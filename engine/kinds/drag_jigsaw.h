#pragma once
// DragJigsaw: K loose pieces `s1` .. `sK` and K faint outlines `ss1` .. `ssK`; outline k takes
// only piece k. Each piece has a child `hit`, the part tested against its outline. A piece let go
// over its own outline vanishes and the outline shows at full opacity; let go anywhere else (over
// another piece's outline too, or off the stage) it goes back to where it was picked up. The
// release that places the last piece sets and saves the solved flag and shows the solved view at
// once. No input lock, no item used, nothing of the placement saved: a view left early starts
// the jigsaw afresh. The cover stage is the puzzle base's (a lid `mc` on frame 1, the page on 2).
#include <string>
#include <vector>

#include "engine/kinds/drag_puzzle.h"

namespace engine {

struct DragJigsawParams {
  PuzzleParams puzzle;
  int pieces = 0;                      // K
  std::vector<rt::Rect> outlineBoxes;  // entry k-1: outline k (empty: a grid in the upper part)
  std::vector<rt::Rect> pieceBoxes;    // entry k-1: where piece k starts (empty: a row below)
  std::vector<std::string> faces;      // entry k-1: what piece k and its outline show (empty: k)
  double faintAlpha = 0.35;            // an outline's opacity until its piece is placed
  double hitShare = 0.4;               // the `hit` box's share of a piece's width and height
  bool unlockOnPage = false;           // the page lifts the input lock (the cover-stage instance)
  double width = 560, height = 320;
};

class DragJigsaw : public DragPuzzle {
 public:
  explicit DragJigsaw(DragJigsawParams params);
  ~DragJigsaw() override;
  const DragJigsawParams& params() const { return params_; }
  rt::Clip* outline(int number) const { return child("ss" + std::to_string(number)); }
  int placed() const { return si_; }  // `si`
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void itemfuns2() override;
  rt::Rect outlineBox(int number) const;
  rt::Rect pieceBox(int number) const;
  std::string face(int number) const;

  DragJigsawParams params_;
  int si_ = 0;
};

}  // namespace engine
