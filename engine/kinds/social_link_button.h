#pragma once
// SocialLinkButton: a clip holding one button (`googleBtn`, `tweeterBtn` or `faceBtn`); a tap
// plays "but1" and opens the maker's page on that network (an address setting).
#include <string>

#include "runtime/clip.h"

namespace engine {

struct SocialLinkButtonParams {
  std::string button;      // the child's name
  std::string handler;     // `googkFunc`, `tweeterfunc`, `facebookfunc`
  std::string settingKey;  // "social.page.1"
  std::string caption;     // what the button shows ("g+", "t", "f")
  double width = 48, height = 48;
};

class SocialLinkButton : public rt::Clip {
 public:
  explicit SocialLinkButton(SocialLinkButtonParams params);
  const SocialLinkButtonParams& params() const { return params_; }

 private:
  SocialLinkButtonParams params_;
};

}  // namespace engine
