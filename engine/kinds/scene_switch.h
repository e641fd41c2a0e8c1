#pragma once
// SceneSwitch: a switch in a close view whose effect shows in a scene (a passage revealed, a room
// lit, a device powered). A tap on its control `mc` throws it: its `open` flag is set and saved,
// and the game clip goes to the scene where the change is seen, which reads the flag. Its first
// frame shows the switch off, its last frame the switch thrown; every visit shows the thrown
// switch once the flag is set.
//
// Three forms, as parameters:
//  - immediate: the tap sends the game clip to the scene at once (no animation, no input lock);
//  - armed: the same, but the control listens only once a prerequisite flag is set;
//  - animated: the tap plays the switch, the scene change comes on one of its frames and the last
//    frame switches the input lock off (the scene's own rules hide an overlay by the flag).
// The control stays on the last frame: a tap there repeats the switch (the flag is already set,
// so only the scene change happens again).
#include <string>

#include "runtime/clip.h"

namespace engine {

struct SceneSwitchParams {
  std::string flag;          // `open`N; the clip is named after it, its number names the handler
  std::string target;        // the scene label the switch sends the game clip to ("main1")
  std::string prerequisite;  // armed form: a flag without which taps do nothing (empty: none)
  int frames = 2;            // the last frame shows the switch thrown
  // Animated form: the frame on which the game clip goes to the target (0: at once, on the tap).
  int jumpFrame = 0;
  std::string caption = "Switch";
  double width = 200, height = 200;
};

class SceneSwitch : public rt::Clip {
 public:
  explicit SceneSwitch(SceneSwitchParams params);
  const SceneSwitchParams& params() const { return params_; }
  rt::Clip* control() const { return child("mc"); }
  std::string handlerName() const;  // "movefun7" for `open7`
  bool armed() const;               // the control listens
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void tap();
  void jump();
  void finish();

  SceneSwitchParams params_;
  bool armed_ = false;
};

}  // namespace engine
