#pragma once
// PlainButton: a clip whose only script gives it the hand cursor on frame 1 (and, for some
// instances, stops it there). What a tap does is its owner's business: a routed instance name.
#include <string>

#include "runtime/clip.h"

namespace engine {

struct PlainButtonParams {
  bool stopsOnFrame1 = false;
  int frames = 1;
  std::string caption;
  double width = 100, height = 44;
};

class PlainButton : public rt::Clip {
 public:
  explicit PlainButton(PlainButtonParams params = {});
  const PlainButtonParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  PlainButtonParams params_;
};

}  // namespace engine
