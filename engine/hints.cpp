/*
 * Decides whether a hint is free, already bought or offered for coins, and then opens its page. A
 * tap enters at hintviewfun, which shows the page at once or hands the coin offer a callback to
 * hintok_btfun1. The flag for the hint number records the purchase and blocks a second charge.
 */
#include "engine/hints.h"

#include <cctype>

#include "engine/coin_offer_panel.h"
#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/hint_badge.h"
#include "engine/level_root.h"

namespace engine {

Hints::Hints(GameClip& game) : game_(game) {}

int Hints::hintNumber(const std::string& label) {
  if (label.size() <= 4) return 0;
  int n = 0;
  // Reads at most four digits, which keeps the number small: "zoom12" gives 12, and "main" or
  // "zoom1a" gives 0.
  for (std::size_t i = 4; i < label.size() && i < 8; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(label[i]))) return 0;
    n = n * 10 + (label[i] - '0');
  }
  return n;
}

void Hints::hintviewfun() {
  fullName = game_.currentLabel();
  lastName = hintNumber(fullName);
  rt::LevelHost* host = game_.theParent();
  if (!host) return;
  std::string flag = Data::compose("zoomhint", lastName);
  if (!game_.spec().hints.count(fullName) || !game_.data().has(flag)) return;
  // Copies for the offer's callback, since a later tap overwrites the fields.
  std::string label = fullName;
  int n = lastName;
  if (host->hintPoint() >= 1) {
    show(label);
    game_.playsound("but2");
    // A hint bought earlier costs nothing again. The test must come before setFlag below, or no
    // free hint would be spent.
    if (!game_.data().flag(flag)) host->hintPoint() -= 1;
    host->Updatefun();
    host->storeobject1();
    game_.setFlag(flag);
    if (rt::Clip* badge = game_.find("hint_btn.frhint"))
      if (auto* b = dynamic_cast<HintBadge*>(badge)) b->refresh();
  } else if (!game_.data().flag(flag)) {
    // Nothing is shown or charged until the offer calls back.
    if (LevelRoot* root = game_.root())
      if (CoinOfferPanel* offer = root->hintpanel())
        offer->open(host->coinPoint(), [this, label, n] { hintok_btfun1(label, n); });
  } else {
    game_.playsound("but2");
    show(label);
  }
}

void Hints::hintok_btfun1(const std::string& label, int n) {
  rt::LevelHost* host = game_.theParent();
  if (!host) return;
  game_.setFlag(Data::compose("zoomhint", n));
  game_.playsound("but2");
  host->coinPoint() -= kPrice;
  host->Updatefun();
  host->storeobject1();
  game_.save("saved", rt::Value("saved"));  // paid progress is kept
  show(label);
}

void Hints::show(const std::string& label) {
  rt::Clip* box = game_.child("hintbox");
  if (!box) return;
  // A label without a page leaves the box closed.
  if (box->frameOf(label) == 0) return;
  box->visible = true;
  box->gotoAndStop(label);
  if (rt::Clip* clo = box->child("clo")) {
    clo->buttonMode = true;
    clo->on(rt::PointerType::Click, "movefun39", [this](rt::PointerEvent&) { movefun39(); });
  }
}

void Hints::movefun39() {
  if (rt::Clip* box = game_.child("hintbox")) box->visible = false;
}

}  // namespace engine
