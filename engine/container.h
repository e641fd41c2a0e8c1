#pragma once
// A container (drawer, lid, cover, door): frame 1 closed, the last frame open. A tap on its part
// `mc` sets its open flag (saved) and plays the opening; entering with the flag set shows it open
// at once. The last frame holds its contents and hides the pick-ups already taken.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {

struct ContainerParams {
  std::string flag;                    // "open"N
  int frames = 8;                      // the opening runs from frame 2 to the last frame
  rt::Rect tap{0, 0, 0, 0};            // the part the player taps (empty: the whole box)
  std::vector<rt::Placement> contents; // on the last frame: pick-ups, a scene or view button
  std::string caption;                 // what it is ("Drawer")
  // The box form: the opening stops on the frame before the last, which holds the contents; the
  // last frame is the box open and empty. Entry shows it by this flag (its content taken), not by
  // its own, so a box left with its content inside is closed again on the next visit.
  std::string emptyWhen;
  // The two-stage form: the first tap (under `flag`) opens it part-way, to frame 2, where a second
  // tap writes this flag and opens it to the end. Entry with `flag` set shows the end at once,
  // whether the second tap came or not.
  std::string secondFlag;
};

class Container : public rt::Clip {
 public:
  explicit Container(ContainerParams params);
  const ContainerParams& params() const { return params_; }
  bool open() const { return currentFrame() >= openFrame(); }
  // The frame that holds the contents: the last one, or the one before it in the box form.
  int openFrame() const { return params_.emptyWhen.empty() ? totalFrames() : totalFrames() - 1; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void movefun();
  void halfway();
  void hook(const std::string& flag);
  void opened();
  ContainerParams params_;
};

// The placement of a container, named after its flag.
rt::Placement container(rt::Rect box, ContainerParams params);

}  // namespace engine
