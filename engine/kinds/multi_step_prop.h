#pragma once
// MultiStepProp: a gate, lock or mechanism that opens in several stages, one after the other.
// Each stage is opened either by an item dropped on the clip (a drop stage: one of the level's
// drop rules sets its `obj_hit` flag and plays the opening) or by a tap on the tap child `mc`
// (a tap stage: the clip sets its `open` flag itself). Between two stages the clip rests on the
// stage's stop frame; the last stage ends on the last frame, the open state with its contents.
//
// Frame 1 restores the highest stage reached from `Data` on every entry of the clip's place. A
// stage's flag is written when its opening starts, so a visit left mid-opening comes back on
// that stage's stop frame. Stages open only in order: a stage's opener is taken only while the
// clip rests on the previous stage's stop frame.
#include <string>
#include <vector>

#include "engine/kinds/frame_cue.h"
#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace engine {

struct PropStage {
  enum Opener { Drop, Tap };
  Opener opener = Drop;
  std::string flag;       // `obj_hit`N for a drop stage, `open`N for a tap stage
  int stop = 0;           // the frame the clip rests on once this stage is open; rising
  // Drop stages: the item the level's rule takes, and whether the rule puts the clip on the stop
  // frame at once (no opening) instead of playing it from the frame after the previous stop.
  int item = 0;
  bool jumps = false;
  std::string handler;    // tap stages: the handler's name (empty: "movefun" + the flag's number)
  std::string caption;    // what the stage asks for, shown while it is next ("Key", "Turn")

  static PropStage drop(int item, std::string flag, int stop, std::string caption = {}) {
    return {Drop, std::move(flag), stop, item, false, {}, std::move(caption)};
  }
  static PropStage dropJump(int item, std::string flag, int stop, std::string caption = {}) {
    return {Drop, std::move(flag), stop, item, true, {}, std::move(caption)};
  }
  static PropStage tap(std::string flag, int stop, std::string caption = "Turn") {
    return {Tap, std::move(flag), stop, 0, false, {}, std::move(caption)};
  }
};

struct MultiStepParams {
  std::string name;                     // `zm`N when a drop rule reaches it (empty: its first flag)
  std::vector<PropStage> stages;        // at least two, in order; the last stop is the last frame
  std::vector<rt::Placement> contents;  // on the last frame: pick-ups, a scene or view button
  // Steps on frames of the openings: a sibling played (a winch's chain), the game clip sent to a
  // scene (a turned wheel that leads on). A cue on a stop frame runs whenever the clip comes to
  // rest there, an entry's jump included.
  std::vector<FrameCue> cues;
  rt::Rect tapBox;                      // the tap child `mc` (empty: the middle of the clip)
  bool unlocksAtStops = true;           // every stop frame switches the input lock off
  // A flag set and saved on the prop's first showing (the prop shows a clue: it is seen).
  std::string marksSeen;
  // The frame the prop rests on before its first stage. Above 1, frame 1 only marks the clue
  // seen and plays into it (or goes there at once once the clue was seen), and every stop frame
  // goes on to the next while that stage's flag is set.
  int firstRest = 1;
  // An item the last tap stage hands over itself, at once, by the engine's pick-up under this
  // taken flag; the tap child then goes. No item: 0.
  struct Gift {
    int item = 0;
    std::string flag;  // "obj_taken41"
  } gives;
  std::string caption;                  // what it is ("Gate")
  // What it says of itself by the stage it stands at (see stageCaption): entry k once stage k is
  // open ("Unlocked gate"). Without an entry for the last stage the open prop says "Open gate".
  std::vector<std::string> stageCaptions;
  double width = 300, height = 220;
};

class MultiStepProp : public rt::Clip {
 public:
  explicit MultiStepProp(MultiStepParams params);
  const MultiStepParams& params() const { return params_; }
  int stageCount() const { return static_cast<int>(params_.stages.size()); }
  // S of stage k; stage 0 rests on frame 1.
  int stopFrame(int stage) const;
  // The highest stage whose stop frame the playhead has reached (0 on frame 1).
  int stageShown() const;
  // What the next stage asks for while the clip rests in front of it ("Open it", "Use: Wheel");
  // empty otherwise.
  std::string ask() const;
  // What it says of itself at the stage it stands at.
  std::string title() const;
  // Whether the ask is written on the tap target, which stands where the words would go.
  bool askOnTarget() const;
  rt::Clip* tapChild() const { return child("mc"); }
  std::string handlerName(int stage) const;  // 1-based
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void rest(int stage);
  void hookTap(int stage);
  void movefun(int stage);
  void takeGift();
  void runFrameCues(int frame);

  MultiStepParams params_;
};

// The level's drop rules for the prop's drop stages, as placed on `label`: the item, the stage's
// flag, the clip resting on the previous stop frame, and the opening played from the frame after
// it (or the stop frame shown at once). One unit of the item is used up.
std::vector<DropRule> multiStepDropRules(const MultiStepParams& params, const std::string& label);

// The placement of a prop, named as its parameters say.
rt::Placement multiStepProp(rt::Rect box, MultiStepParams params);

}  // namespace engine
