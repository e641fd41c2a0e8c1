#pragma once
// A coin offer (`skippanel`, `hintpanel`): the balance (`totalcoins`), the face `opt` (frame 1: the
// confirm button `btnok` when the balance covers the price; frame 2: the earn button `btnearn`)
// and the close button `close_bt`.
//
// An offer holds exactly one pending action: opening replaces it, closing or earning clears it,
// and a confirm re-tests the balance, then runs the action once.
#include <functional>
#include <string>

#include "runtime/clip.h"

namespace engine {

class CoinOfferPanel : public rt::Clip {
 public:
  CoinOfferPanel(std::string title, int price);

  int price() const { return price_; }
  // Shows the offer with the balance of the moment and holds `onConfirm` as the pending action.
  void open(double balance, std::function<void()> onConfirm);
  void hide();
  bool pending() const { return static_cast<bool>(pending_); }

  // Set by the level root.
  std::function<double()> balance;  // re-read at confirm
  std::function<void()> onEarn;     // `btnearn_btfun1`
  std::function<void()> onClose;    // `skippanelclose_btfun1`

  void draw(rt::Canvas& canvas) const override;
  // What the offer says of its price: "Costs 5 coins." or, with too few, "Not enough coins: 5 needed."
  std::string priceLine(bool tooFew) const;

 private:
  void confirm();
  void showFace(bool enough);
  std::string title_;
  int price_;
  std::function<void()> pending_;
};

}  // namespace engine
