/*
 * Builds a hidden offer with both faces in one two-frame clip, then takes it through a cycle: open
 * stores the action and picks the face by balance, and confirm tests the balance again before
 * running the action. A confirm counts only while an action is pending and the panel is visible.
 * The frame of `opt` also tells draw how to word the price line.
 */
#include "engine/coin_offer_panel.h"

#include "engine/art.h"
#include "engine/caption_button.h"
#include "runtime/text_field.h"

namespace engine {

CoinOfferPanel::CoinOfferPanel(std::string title, int price)
    : rt::Clip("CoinOfferPanel"), title_(std::move(title)), price_(price) {
  autoPlay = false;
  setBox({220, 110, 360, 250});
  auto coins = std::make_shared<rt::TextField>();
  coins->setName("totalcoins");
  coins->setBox({132, 70, 100, 32});
  coins->fontSize = 24;
  coins->align = rt::Align::Left;
  coins->bold = true;
  addChild(coins);

  auto opt = std::make_shared<rt::Clip>("OfferFace");
  opt->setName("opt");
  opt->autoPlay = false;
  opt->setFrames(2);
  opt->setBox({80, 125, 200, 55});
  opt->place(captionButton("btnok", {20, 0, 160, 50}, "Buy (" + std::to_string(price) + ")"));
  opt->place({"btnearn", [] { return std::make_shared<CaptionButton>("Earn coins", 0x5E8C4A); },
              {20, 0, 160, 50}, 2, 2, {}});
  // The clip holds this script itself, so the capture is a plain pointer; a shared one would keep
  // the clip alive through its own script.
  opt->setScript(1, [o = opt.get()] { o->stop(); });
  addChild(opt);

  auto close = std::make_shared<CaptionButton>("Close", 0x8A3B3B);
  close->setName("close_bt");
  close->setBox({130, 195, 100, 40});
  addChild(close);
  visible = false;
}

void CoinOfferPanel::open(double bal, std::function<void()> onConfirm) {
  pending_ = std::move(onConfirm);
  if (auto* t = childAs<rt::TextField>("totalcoins")) t->setNumber(bal);
  visible = true;
  if (auto* close = child("close_bt"))
    close->on(rt::PointerType::Release, "skippanelclose_btfun1", [this](rt::PointerEvent&) {
      if (onClose) onClose();
    });
  // A balance equal to the price is enough: at price 5, a balance of 5 shows the buy face and 4
  // the earn face.
  showFace(bal >= price_);
}

void CoinOfferPanel::showFace(bool enough) {
  rt::Clip* opt = child("opt");
  if (!opt) return;
  // The frame is set before the lookup below, because each button is placed on one frame only.
  opt->gotoAndStop(enough ? 1 : 2);
  if (enough) {
    if (auto* ok = opt->child("btnok")) ok->on(rt::PointerType::Press, "btnok_btfun1", [this](rt::PointerEvent&) { confirm(); });
  } else if (auto* earn = opt->child("btnearn")) {
    earn->on(rt::PointerType::Press, "btnearn_btfun1", [this](rt::PointerEvent&) {
      if (onEarn) onEarn();
    });
  }
}

void CoinOfferPanel::hide() {
  visible = false;
  pending_ = nullptr;
}

void CoinOfferPanel::confirm() {
  if (!pending_ || !visible) return;
  if (balance && balance() < price_) {
    // The balance fell since the offer opened: nothing is charged, the earn face shows.
    pending_ = nullptr;
    showFace(false);
    return;
  }
  // The action is moved out and the panel hidden before the call, so an offer the action itself
  // opens is not cleared afterwards, and a repeated press finds nothing pending.
  auto action = std::move(pending_);
  pending_ = nullptr;
  visible = false;
  action();
}

std::string CoinOfferPanel::priceLine(bool tooFew) const {
  const std::string n = std::to_string(price_);
  return tooFew ? "Not enough coins: " + n + " needed." : "Costs " + n + (price_ == 1 ? " coin." : " coins.");
}

void CoinOfferPanel::draw(rt::Canvas& canvas) const {
  art::panel(canvas, localBox(), title_);
  // The price is always said; with too few coins, also how many are needed.
  const rt::Clip* opt = child("opt");
  const bool short_ = opt && opt->currentFrame() == 2;
  canvas.text(priceLine(short_), {12, 44, w - 24, 24}, 16, art::kInk);
  canvas.text("Your coins:", {0, 74, 124, 26}, 16, art::kInk, rt::Align::Right);
}

}  // namespace engine
