#pragma once
// A text field: a clip that shows one line (or a few) of text in its box.
#include <string>

#include "runtime/clip.h"

namespace rt {

enum class Align { Left, Centre, Right };

class TextField : public Clip {
 public:
  explicit TextField(std::string text = {});
  std::string text;
  double fontSize = 18;
  unsigned colour = 0x202020;
  Align align = Align::Centre;
  bool bold = false;
  void setNumber(double value) { text = formatNumber(value); }
  void draw(Canvas& canvas) const override;
};

}  // namespace rt
