#pragma once
// An offer of the earn panel (`mc` followed by its number): frame 1 shows it as available, frame 2
// as used today; the video offer `mc2` plays its own short animation from frame 2 back to frame 1.
#include "runtime/clip.h"

namespace shell {

class EarnOffer : public rt::Clip {
 public:
  static constexpr double kWidth = 200, kHeight = 190;
  explicit EarnOffer(int number);
  int number() const { return number_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  int number_;
};

}  // namespace shell
