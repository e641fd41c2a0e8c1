#pragma once
// A notice of the earn panel (`giftnotget`: the offer was used today; `notsup`: the device cannot
// share) with its own `close_bt`.
#include <string>

#include "runtime/clip.h"

namespace shell {

class NoticePanel : public rt::Clip {
 public:
  explicit NoticePanel(std::string message);
  std::string message;
  void draw(rt::Canvas& canvas) const override;
};

}  // namespace shell
