#include "shell/earn_panel.h"

#include <memory>
#include <string>

#include "runtime/canvas.h"
#include "runtime/tween.h"
#include "shell/art.h"
#include "shell/balance_text.h"
#include "shell/earn_offer.h"
#include "shell/notice_panel.h"
#include "shell/shell_button.h"
#include "shell/tab_button.h"

namespace shell {
namespace {

// Offers sit in pairs, one pair per tab, so that the strip at a tab's x shows that pair in the
// panel's window (stage x 186 to 614) and the neighbouring pairs lie off the stage.
constexpr double kOfferX[] = {-244, -16, 372, 600, 986, 1214};
constexpr double kOfferY = 150;
constexpr const char* kTabCaptions[] = {"Daily", "Share", "More"};

}  // namespace

EarnPanel::EarnPanel() : rt::Clip("EarnPanel") {
  w = 800;
  h = 480;
  auto offers = std::make_shared<rt::Clip>();
  offers->setName("coinoption");
  offers->x = kTabX[0];
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    auto offer = std::make_shared<EarnOffer>(kOffers[i]);
    offer->x = kOfferX[i];
    offer->y = kOfferY;
    offers->addChild(offer);
  }
  addChild(offers);
  for (int k = 1; k <= 3; ++k) {
    auto tab = std::make_shared<TabButton>(kTabCaptions[k - 1]);
    tab->setName("bt" + std::to_string(k));
    tab->setBox({186 + (k - 1) * 146.0, 96, 136, 42});
    addChild(tab);
  }
  BalanceText::add(*this, {310, 352, 180, 40});
  ShellButton::add(*this, "close_bt", "X", {606, 48, 44, 44}, art::kWarn);
  auto used = std::make_shared<NoticePanel>("Used today. Try tomorrow!");
  used->setName("giftnotget");
  used->setBox({240, 160, 320, 160});
  addChild(used);
  auto unsupported = std::make_shared<NoticePanel>("This device cannot share.");
  unsupported->setName("notsup");
  unsupported->setBox({240, 160, 320, 160});
  addChild(unsupported);

  setScript(1, [this] {
    child("giftnotget")->visible = false;
    child("notsup")->visible = false;
    child("bt1")->gotoAndStop(2);
    for (int k = 1; k <= 3; ++k) {
      Clip* tab = child("bt" + std::to_string(k));
      tab->buttonMode = true;
      tab->on(rt::PointerType::Press, "tabfun", [this, k](rt::PointerEvent&) { chooseTab(k); });
    }
  });
}

void EarnPanel::chooseTab(int tab) {
  if (tab < 1 || tab > 3) return;
  for (int k = 1; k <= 3; ++k) child("bt" + std::to_string(k))->gotoAndStop(k == tab ? 2 : 1);
  // A new slide replaces one still running, so the strip ends where the last tab pressed says.
  rt::Tween::killTweensOf(*strip());
  rt::Tween::to(*strip(), kSlideMs, {{rt::TweenProp::X, kTabX[static_cast<std::size_t>(tab - 1)]}});
}

void EarnPanel::draw(rt::Canvas& c) const {
  art::shade(c, localBox());
  art::panel(c, kFace, "Earn coins");
}

}  // namespace shell
