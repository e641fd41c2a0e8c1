#pragma once
// The coin balance (`totalcoins`): a text field holding the balance as a whole number, drawn on a
// coin badge so the player reads it as coins.
#include "runtime/text_field.h"

namespace shell {

class BalanceText : public rt::TextField {
 public:
  BalanceText();
  void draw(rt::Canvas& canvas) const override;
  static BalanceText* add(rt::Clip& parent, const rt::Rect& box);
};

}  // namespace shell
