#pragma once
// DragPuzzle: what the puzzles of loose pieces `s1` .. `sK` share (DragJigsaw, DragPlacement). A
// press on a piece picks it up and it follows the pointer; the stage's release asks the kind
// where it goes (itemfuns2); leaving the stage sends it back to where it was picked up
// (resetfun), as does a skip. Each piece has a child `hit`, the part that counts in the kind's
// overlap tests.
#include <functional>
#include <string>

#include "engine/kinds/piece_drag.h"
#include "engine/kinds/puzzle_clip.h"

namespace engine {

// A loose piece of `box` drawn by `art`, with its `hit` child: `hitShare` of its width and height,
// in its middle.
rt::ClipPtr draggablePiece(const std::string& kind, const rt::Rect& box, double hitShare,
                           std::function<void(const rt::Clip&, rt::Canvas&)> art);

class DragPuzzle : public PuzzleClip {
 public:
  DragPuzzle(std::string kind, PuzzleParams puzzle, double width, double height, int pieces);
  ~DragPuzzle() override;
  rt::Clip* piece(int number) const { return child("s" + std::to_string(number)); }
  rt::Clip* dragged() const { return drag_.piece(); }

 protected:
  void onDestroy() override;
  void showSkipWin() override;
  // Every piece takes a press again.
  void startfunn();
  // The piece held goes back to where it was picked up and is let go.
  void resetfun();
  // The release: the kind places the piece held or sends it back.
  virtual void itemfuns2() = 0;
  // Whether a press may pick a piece up now (a belt that moves takes none).
  virtual bool canPickUp() const { return true; }
  int heldNumber() const { return strstr_; }  // `strstr`: the number of the piece held last
  void setHeldNumber(int number) { strstr_ = number; }

  PieceDrag drag_;  // the piece being dragged (`dummy_mc`)

 private:
  void itemfun1(rt::Clip& piece);

  int pieces_;
  int strstr_ = 0;
  double posX_ = 0, posY_ = 0;  // where it stood when the drag began
};

}  // namespace engine
