/*
 * Sets up and draws the balance as a pill with a coin, a label and the number, painted in that
 * order.
 */
#include "shell/balance_text.h"

#include <memory>

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {

BalanceText::BalanceText() : rt::TextField("0") {
  fontSize = 24;
  bold = true;
  colour = 0x1E2430;
  align = rt::Align::Right;
  mouseEnabled = false;
}

void BalanceText::draw(rt::Canvas& canvas) const {
  // A radius of half the height makes the ends full half circles.
  rt::Rect box = localBox();
  canvas.fillRoundRect(box, box.h / 2, art::kPaper);
  canvas.strokeRoundRect(box, box.h / 2, art::kAccent, 2);
  // The coin keeps 4 units clear above and below: a box 40 high gives a 32 wide coin and a label
  // starting at 42.
  double d = box.h - 8;
  art::coin(canvas, {box.x + 4, box.y + 4, d, d});
  canvas.text("Coins", {box.x + d + 10, box.y, 70, box.h}, 16, art::kInk, rt::Align::Left);
  canvas.text(text, {box.x, box.y, box.w - 14, box.h}, fontSize, rt::Colour::hex(colour), rt::Align::Right, true);
}

BalanceText* BalanceText::add(rt::Clip& parent, const rt::Rect& box) {
  auto field = std::make_shared<BalanceText>();
  field->setName("totalcoins");
  field->setBox(box);
  return static_cast<BalanceText*>(parent.addChild(field));
}

}  // namespace shell
