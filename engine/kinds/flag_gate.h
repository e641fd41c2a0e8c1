#pragma once
// FlagGate: a door, passage, lid or box that opens because something happened elsewhere (a
// puzzle solved, an item used on another target, every socket of a stand filled). It has no
// input of its own: on every entry of its place frame 1 reads its trigger from the state store
// and shows itself closed, plays its opening once, or stands open.
//
// Forms:
//  - PlayOnce: the first entry with the trigger set writes the played flag (saved) and plays the
//    opening from frame 2; later entries show the last frame at once. The played flag is written
//    before the opening runs, so an opening left half-way is never shown again.
//  - Jump: the last frame at once on every entry with the trigger set. Another clip may also
//    play the gate's opening itself (a door played from frame 2 by the clip that set its flag).
//  - Stepped: one stop frame per flag of a row; frame 1 goes to the stop of the highest flag set,
//    and a stop frame goes on to the next stop whose flag is set. Another clip moves it forward by
//    playing it from one stop to the next.
// The last frame (every stop, in the stepped form) stops and lifts the input lock; the last frame
// holds the contents and hides each pick-up already taken, and a view button once its flag holds.
#include <string>
#include <vector>

#include "engine/kinds/frame_cue.h"
#include "runtime/clip.h"

namespace engine {

struct GateStep {
  std::string flag;  // `open`N
  int stop = 0;      // the frame the gate rests on once the flag is set
};

struct FlagGateParams {
  enum Form { PlayOnce, Jump, Stepped };
  std::vector<std::string> trigger;       // every flag must be set (empty: never opens)
  Form form = PlayOnce;
  std::string played;                     // PlayOnce: the spare flag written on the first opening
  int last = 8;                           // the last frame; the opening runs 2 .. last-1
  std::vector<GateStep> steps;            // Stepped: rising stop frames, the last one `last`
  // Stepped: the frame the open state begins on, holding the contents (0: the last). A gate may
  // rest on one more stop after it (a box emptied of what it showed).
  int openFrame = 0;
  // Steps on frames between the stops: a sibling played on the way (a chain that starts the box).
  std::vector<FrameCue> cues;
  std::vector<rt::Placement> contents;    // on the last frame: a scene button, pick-ups, a hotspot
  // A view button among the contents hidden on the last frame once its flag is set.
  std::string hotspot, hotspotFlag;
  // Socket displays s1..sK shown filled (their last frame) for each flag set, open or closed.
  std::vector<std::string> socketFlags;
  std::vector<rt::Rect> socketBoxes;
  std::string socketCaption;
  int socketFrames = 2;
  // What the closed gate says under "Closed" by the number of its sockets filled (see
  // stageCaption); empty: nothing.
  std::vector<std::string> stageCaptions;
  std::string caption = "Door";           // what it is
  std::string openCaption;                // what the open state says (empty: "Open <caption>")
  double width = 200, height = 200;
};

class FlagGate : public rt::Clip {
 public:
  explicit FlagGate(FlagGateParams params);
  const FlagGateParams& params() const { return params_; }
  bool open() const { return currentFrame() >= openFrame(); }
  int openFrame() const;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void restAt(int step);  // a stop of the stepped form (0-based)
  void opened();
  bool triggered() const;

  FlagGateParams params_;
};

// The placement of a gate: named after its played flag unless the level names it (a gate another
// clip plays is known by the name that clip uses, such as `door`).
rt::Placement flagGate(rt::Rect box, FlagGateParams params, std::string name = {});

}  // namespace engine
