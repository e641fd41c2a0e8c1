#pragma once
// The stage: the root clip (800 x 480), the pointer dispatcher and the key listeners.
//
// Pointer rules: the target is the innermost visible clip under the point that takes input
// (mouseEnabled for itself, mouseChildren for its descendants; children are tested top-most
// first). A clip that takes no input is transparent: a highlight over a button lets the button
// have the tap. An enabled clip is hit through its own box and its descendants' shapes, so a
// locked game clip (neither switch on) hands its taps to the level root behind it. The event
// then bubbles from the target up to the stage. A click is a press and a release on the
// same target. Listener removal and clip destruction during a dispatch are safe: a removed
// listener that has not run yet does not run.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace rt {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;
constexpr int kFrameRate = 24;

// Key codes: the device back key has its own code; others are ASCII or SDL's key codes.
constexpr int kBackKey = 16777238;

class Stage : public Clip {
 public:
  Stage();

  // ---- pointer input, in stage coordinates (touches drive the same calls, primary touch only)
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return down_; }
  // What a press at this point would hit (nullptr: the stage itself).
  Clip* hitTarget(double x, double y) const;

  // ---- dragging a clip with the pointer
  // lockCentre: the clip's box centre follows the pointer; else its origin sits on the pointer.
  void startDrag(Clip* clip, bool lockCentre = false);
  void stopDrag();
  Clip* dragged() const;

  // ---- keys: listeners keyed by name, like pointer listeners
  using KeyHandler = std::function<void(int keyCode, bool& preventDefault)>;
  void onKey(const std::string& name, KeyHandler handler);
  void offKey(const std::string& name);
  // Returns true when a listener prevented the default reaction.
  bool key(int keyCode);

  // Set by the runtime: called on every pointer input (idle tracking).
  std::function<void()> onInput;
  void releaseOwner(OwnerId owner);

 private:
  void send(PointerType type, Clip* target, double x, double y);
  void moveDragged();

  Point pointer_;
  bool down_ = false;
  ClipWeak pressed_;
  ClipWeak over_;
  ClipWeak dragged_;
  bool dragCentre_ = false;
  Point dragOffset_;
  struct KeyListener {
    KeyHandler handler;
    OwnerId owner;
  };
  std::map<std::string, KeyListener> keyListeners_;
};

}  // namespace rt
