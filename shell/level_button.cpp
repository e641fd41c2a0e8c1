/*
 * Draws one level's button, taking its locked or open look from the current frame. The button
 * keeps no lock state of its own, so its owner must choose the frame.
 */
#include "shell/level_button.h"

#include <string>

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/level_prices.h"

namespace shell {

LevelButton::LevelButton(int level) : rt::Clip("LevelButton"), level_(level) {
  setFrames(2);
  // The two frames are looks, not an animation; playing them would flip between locked and open.
  autoPlay = false;
  setName("S" + std::to_string(level));
}

void LevelButton::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  bool open = currentFrame() == 2;
  c.fillRoundRect(box, 16, open ? art::kButton : art::kButtonDim);
  c.strokeRoundRect(box, 16, art::kPanelEdge, 3);
  c.text("Level", {box.x, box.y + 8, box.w, 24}, 18, art::kWhite);
  c.text(std::to_string(level_), {box.x, box.y + 34, box.w, 56}, 48, art::kWhite, rt::Align::Centre, true);
  int price = levelPrice(level_);
  rt::Rect priceBox{box.x + 10, box.y + box.h - 42, box.w - 20, 30};
  c.fillRoundRect(priceBox, 15, art::kPaper);
  // levelPrice gives 0 for level 1 and -1 outside 1..15, so both land here.
  if (price <= 0) {
    c.text("Free", priceBox, 18, rt::Colour::hex(0x2E6B36), rt::Align::Centre, true);  // a deep green on paper
  } else {
    art::coin(c, {priceBox.x + 4, priceBox.y + 4, 22, 22});
    c.text(std::to_string(price), {priceBox.x + 26, priceBox.y, priceBox.w - 30, priceBox.h}, 18, art::kInk,
           rt::Align::Centre, true);
  }
  // At height 150 this line spans 92 to 108 and ends where the price box starts (150 - 42).
  if (!open) c.text("locked", {box.x, box.y + 92, box.w, 16}, 14, art::kPaper);
}

}  // namespace shell
