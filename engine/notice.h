#pragma once
// A short message over the level for a few seconds: what a button that can do nothing here says
// instead of staying silent ("This page is not available here."). It takes no taps, so play goes
// on under it, and a newer notice replaces one still shown.
#include <string>

#include "runtime/clip.h"

namespace engine {

class Notice : public rt::Clip {
 public:
  static constexpr double kShownMs = 2500;
  static inline const std::string kName = "notice";
  static inline const std::string kPageUnavailable = "This page is not available here.";

  explicit Notice(std::string message);
  const std::string& message() const { return message_; }
  void draw(rt::Canvas& canvas) const override;

  // Shows `message` on top of the level `from` belongs to (its game clip), or, outside a level,
  // on top of the clip tree `from` stands in.
  static void show(const rt::Clip& from, const std::string& message);

 private:
  std::string message_;
};

}  // namespace engine
