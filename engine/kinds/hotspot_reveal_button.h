#pragma once
// HotspotRevealButton: the per-scene button that makes every hotspot of its scene flash once. A
// tap on its child `mc` sets and saves its flag and plays its six frames; frame 3 plays each
// highlight of its list from frame 2 (a guarded one only while its guard holds, read at that
// moment); frame 6 switches the input lock off and returns to frame 1, ready for the next tap.
// The highlights are its siblings on the scene, found by name.
#include <string>
#include <vector>

#include "engine/condition.h"
#include "runtime/clip.h"

namespace engine {

struct Highlight {
  std::string name;         // `zom5`, `zomhit1`, `zom117`
  std::string unlessFlag;   // played only while this flag is unset (empty: always)
  std::string orUnless;     // and while this one is unset too (a stand of two sockets)
  Condition when;           // and only while this holds (flags set, flags unset)
};

struct HotspotRevealParams {
  std::string flag;         // `open36`; its number also names the handler (`movefun36`)
  std::vector<Highlight> highlights;
  double width = 64, height = 64;
};

class HotspotRevealButton : public rt::Clip {
 public:
  static constexpr int kFrames = 6;
  explicit HotspotRevealButton(HotspotRevealParams params);
  const HotspotRevealParams& params() const { return params_; }
  std::string handlerName() const;
  void draw(rt::Canvas& canvas) const override;

 private:
  void enter();
  void tap();
  void flashHighlights();
  void finish();

  HotspotRevealParams params_;
};

}  // namespace engine
