#pragma once
// The earn panel (`purchasepanel`): balance `totalcoins`, `close_bt`, the tabs `bt1`, `bt2`, `bt3`,
// the offer strip `coinoption` and the notices `giftnotget` and `notsup`. A tab slides the strip to
// its offers: `bt1` shows `mc1` and `mc2`, `bt2` `mc3` and `mc4`, `bt3` `mc10` and `mc11`.
#include <array>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace shell {

class EarnPanel : public rt::Clip {
 public:
  // Strip positions of the three tabs.
  static constexpr std::array<double, 3> kTabX = {430, -186, -800};
  static constexpr double kSlideMs = 500;
  // The offers, in the order they lie on the strip.
  static constexpr std::array<int, 6> kOffers = {1, 2, 3, 4, 10, 11};
  // The panel's face on the stage; the network notice stays below it.
  static constexpr rt::Rect kFace{140, 40, 520, 400};

  EarnPanel();
  void draw(rt::Canvas& canvas) const override;
  void chooseTab(int tab);  // 1..3

 private:
  rt::Clip* strip() const { return child("coinoption"); }
};

}  // namespace shell
