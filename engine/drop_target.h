#pragma once
// A drop target (`zm`N): opened by a drop rule, which sets its flag and then plays it from a frame
// or puts it on one. Frame 1 restores the state of its flags on every entry; a resting frame (each
// stage's last frame, and the last frame) stops, lifts the input lock and hides taken pick-ups.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"

namespace engine {

class LevelAccess;

struct DropTargetParams {
  std::string flag;                     // "obj_hit"N
  int frames = 2;
  std::vector<rt::Placement> contents;  // on the last frame
  std::string caption;                  // what it is ("Lock")
  // Multi-stage targets: the frames where an earlier stage rests.
  std::vector<int> restFrames;
  // Entry: the frame shown when a flag is set, the later entries winning. Empty: the last frame
  // once `flag` is set.
  std::vector<std::pair<std::string, int>> restore;
  // A step of its own on the last frame.
  std::function<void(LevelAccess&, rt::Clip&)> onLast;
  // A jump-back target: when its opening plays into `jumpFrame` (the frame before the last, as a
  // rule) it sends the game clip to `jumpLabel`; its own last frame is then reached only on later
  // entries, through frame 1.
  int jumpFrame = 0;
  std::string jumpLabel;
  // What it is once done and holding nothing ("Open panel"). Empty: the caption without its
  // "(...)" hint, which tells only how it opens.
  std::string doneCaption;
};

class DropTarget : public rt::Clip {
 public:
  explicit DropTarget(DropTargetParams params);
  const DropTargetParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;
  // The items already put on it (drop rules aimed at it whose flags are set).
  std::vector<int> placedItems() const;

 private:
  void enter();
  void rest(bool last);
  DropTargetParams params_;
};

// `caption` without a bracketed hint and the spaces around it ("Hook (for a rope)" -> "Hook").
std::string withoutHint(const std::string& caption);

rt::Placement dropTarget(const std::string& name, rt::Rect box, DropTargetParams params);

}  // namespace engine
