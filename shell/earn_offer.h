#pragma once
// An offer of the earn panel (`mc` followed by its number): frame 1 shows it as available, frame 2
// as used today; the video offer `mc2` plays its own short animation from frame 2 back to frame 1.
#include <string>

#include "runtime/clip.h"

namespace shell {

class EarnOffer : public rt::Clip {
 public:
  static constexpr double kWidth = 200, kHeight = 190;
  // The panel's window onto the strip (stage x), and how far past it an offer fades out.
  static constexpr double kWindowLeft = 164, kWindowRight = 636, kFade = 24;
  explicit EarnOffer(int number);
  int number() const { return number_; }
  void draw(rt::Canvas& canvas) const override;
  // An offer this build cannot carry out says why on its face ("Videos are not available
  // here."), before any tap; empty: it can.
  void setUnavailable(std::string why) { unavailable_ = std::move(why); }
  const std::string& unavailable() const { return unavailable_; }

 private:
  int number_;
  std::string unavailable_;
};

}  // namespace shell
