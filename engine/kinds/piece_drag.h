#pragma once
// The drag of one loose piece across the stage, as the piece kinds (DragPlacement, DragJigsaw)
// do it: the piece follows the pointer centred on it, the stage's release and pointer-leave are
// hooked for the kind, and ending the drag stops it and unhooks them again. A kind that goes
// (its view is left) ends its drag, so no stage handler outlives it.
#include <functional>

#include "runtime/clip.h"

namespace engine {

class PieceDrag {
 public:
  // Starts dragging `piece` for `kind`; `release` runs on the stage's release, `leave` when the
  // pointer leaves the stage, each only while `kind` is alive. False when the kind is off the
  // stage or a piece is already held.
  bool begin(rt::Clip& kind, rt::Clip& piece, std::function<void()> release, std::function<void()> leave);
  // Stops the drag and unhooks the stage; the piece stays where it is (and stays held).
  void end();
  // The piece held, or nullptr; forget() lets it go.
  rt::Clip* piece() const;
  void forget() { piece_.reset(); }

 private:
  rt::ClipWeak piece_;
  rt::ClipWeak stage_;
};

}  // namespace engine
