#pragma once
// Writing on a dark wall that can be read only once a light flag holds (the lamp switched on);
// it reads the flag each time it is drawn, so it shows from the moment the switch is used.
#include <string>

#include "runtime/clip.h"

namespace levels::level08 {

struct LampWritingParams {
  std::string flag;     // "open5"
  std::string heading;  // "By the lamp's light"
  std::string text;     // the code
};

class LampWriting : public rt::Clip {
 public:
  explicit LampWriting(LampWritingParams params);
  bool readable() const;
  void draw(rt::Canvas& canvas) const override;

 private:
  LampWritingParams params_;
};

}  // namespace levels::level08
