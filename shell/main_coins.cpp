// Coins: the writers of the progress store, the coin commit, the earn panel and its offers, the
// daily spin, the walkthrough offer and the rewards.
#include <memory>
#include <string>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"
#include "shell/earn_offer.h"
#include "shell/earn_panel.h"
#include "shell/link_button.h"
#include "shell/main.h"
#include "shell/settings_keys.h"

namespace shell {
namespace {

// A null field, or a clip that is not a text field, is skipped, because the cast then yields null.
// Callers can therefore pass a lookup result without testing it.
void setBalance(rt::Clip* field, double coins) {
  if (auto* text = dynamic_cast<rt::TextField*>(field)) text->setNumber(coins);
}

// The offer of a clip named "mc" followed by its number; 0 for any other name.
int offerOfClip(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "mc") != 0) return 0;
  int n = 0;
  for (std::size_t i = 2; i < name.size(); ++i) {
    // Index 3 is the last one allowed, so a number has at most two digits: "mc11" builds 1, then 1
    // * 10 + 1 = 11, while "mc100" and "mc1x" give 0.
    if (name[i] < '0' || name[i] > '9' || i > 3) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

}  // namespace

// ---- progress store writers

void Main::storeobject() { store_.storeobject(progress); }

void Main::storeobject1() { store_.storeobject1(progress); }

// A true flag means the offer has been used, so clearing it opens the offer again. Each flag
// survives only if its stored day equals startDay_, which is read once at construction. The daily
// gift has no flag to clear; its day is compared directly where it is needed.
void Main::checkshare() {
  double today = startDay_;
  if (progress.lastFbShare != today) progress.isFacebookAvaiable = false;
  if (progress.lastFbInvite != today) progress.isFacebookAvaiable1 = false;
  if (progress.lastTwShare != today) progress.isTwitterAvaiable = false;
  if (progress.lastcommanShare != today) progress.commanShare = false;
  storeobject1();
}

// Gives null when the panel is not on the current screen, so callers need a single test for panel
// and child together.
rt::Clip* Main::panelChild(const char* panel, const char* name) const {
  rt::Clip* p = child(panel);
  return p ? p->child(name) : nullptr;
}

void Main::showBalance() { setBalance(child("totalcoins"), progress.coinPoint); }

// Call this after changing progress.coinPoint: it brings the balance fields up to date and then
// saves, so the text shown and the stored balance agree.
void Main::Updatefun() {
  showBalance();
  setBalance(panelChild("purchasepanel", "totalcoins"), progress.coinPoint);
  if (screen() == "game") setBalance(panelChild("walkpanel", "totalcoins"), progress.coinPoint);
  storeobject();
}

// ---- earn panel

void Main::earn_btfun() {
  if (screen() == "game") {
    if (rt::Clip* options = child("optionPanel")) options->visible = false;
  }
  purchaseEarn();
}

// Offer faces are refreshed first, so the panel never appears with yesterday's or a just-used
// state.
void Main::purchaseEarn() {
  checkMyAllOffer();
  rt::Clip* panel = child("purchasepanel");
  if (!panel) return;  // this screen has no earn panel
  setBalance(panel->child("totalcoins"), progress.coinPoint);
  panel->visible = true;
  panel->child("close_bt")->on(rt::PointerType::Release, "close_btfun", [this](rt::PointerEvent&) { close_btfun(); });
  rt::Clip* offers = panel->child("coinoption");
  rt::Tween::killTweensOf(*offers);  // a slide still running would carry the strip off again
  // At 430 the first pair, placed at -244 and -16 on the strip, lies at 186 and 414, inside the
  // panel's window.
  offers->x = EarnPanel::kTabX[0];
  panel->child("bt1")->gotoAndStop(2);
  for (int number : EarnPanel::kOffers) {
    rt::Clip* offer = offers->child("mc" + std::to_string(number));
    offer->buttonMode = true;
    // The offer comes from the clip the handler is hooked on, never from a part inside it.
    offer->on(rt::PointerType::Click, "purchase_fun", [this](rt::PointerEvent& e) {
      // A name that is no offer gives 0, and the click is ignored.
      if (int n = e.currentTarget ? offerOfClip(e.currentTarget->name()) : 0) purchase_fun(n);
    });
  }
}

void Main::close_btfun() {
  if (rt::Clip* panel = child("purchasepanel")) panel->visible = false;
  if (screen() == "level") readdfun();
}

// Routes a pressed offer to its action. Offers 1, 3 and 11 first test their used mark and answer
// with the giftnotget notice when it is set. No coins are added here; the reward methods do that
// later.
void Main::purchase_fun(int offer) {
  double today = startDay_;
  switch (offer) {
    case 1:
      if (progress.giftDay != today)
        doGiftBoxAction();
      else
        showGiftNotGet();
      break;
    case 2:
      // Tested before the clip plays or a video is requested, so an unusable service leads only to
      // the notice.
      if (!advertsUsable()) {
        showNotice(kVideoUnavailable);
        break;
      }
      if (rt::Clip* clip = panelChild("purchasepanel", "coinoption")) clip->child("mc2")->gotoAndPlay(2);
      showRewardedVideoAd();
      break;
    case 3:
      if (!progress.isFacebookAvaiable)
        sharecomplete(kShareText);
      else
        showGiftNotGet();
      break;
    case 4:
      postFun();
      break;
    case 11:
      if (!progress.commanShare)
        sharemessage();
      else
        showGiftNotGet();
      break;
    case 10:  // grants nothing here
      showNotice(kPageUnavailable);
      break;
    default:  // other numbers are no offer
      break;
  }
}

void Main::showGiftNotGet() {
  rt::Clip* notice = panelChild("purchasepanel", "giftnotget");
  if (!notice) return;
  notice->visible = true;
  rt::Clip* close = notice->child("close_bt");
  // The handler removes itself after closing the notice; the next showing hooks it again.
  close->on(rt::PointerType::Press, "close_btfun1", [notice, close](rt::PointerEvent&) {
    notice->visible = false;
    close->off(rt::PointerType::Press, "close_btfun1");
  });
}

void Main::showNotSupported() {
  rt::Clip* notice = panelChild("purchasepanel", "notsup");
  if (!notice) return;
  notice->visible = true;
  rt::Clip* close = notice->child("close_bt");
  close->on(rt::PointerType::Press, "close_btfun2", [notice, close](rt::PointerEvent&) {
    notice->visible = false;
    close->off(rt::PointerType::Press, "close_btfun2");
  });
}

// Brings each offer's face in line with progress and the services. Call it after either changes;
// on screens other than "game" and "level" it does nothing.
void Main::checkMyAllOffer() {
  if (screen() != "game" && screen() != "level") return;
  rt::Clip* offers = panelChild("purchasepanel", "coinoption");
  if (!offers) return;
  // Frame 2 is the used look and frame 1 the open one.
  auto show = [offers](const char* name, bool used) { offers->child(name)->gotoAndStop(used ? 2 : 1); };
  show("mc1", progress.giftDay == startDay_);
  show("mc3", progress.isFacebookAvaiable);
  show("mc4", progress.isFacebookAvaiable1);
  show("mc10", progress.isTwitterAvaiable);
  show("mc11", progress.commanShare);
  // What cannot work on this build says so on its face.
  auto unavailable = [offers](const char* name, bool works, const std::string& why) {
    // The cast is unchecked and relies on EarnPanel filling this strip with EarnOffer clips only.
    static_cast<EarnOffer*>(offers->child(name))->setUnavailable(works ? "" : why);
  };
  unavailable("mc2", advertsUsable(), kVideoUnavailable);
  unavailable("mc3", socialUsable(), kShareUnavailable);
  unavailable("mc4", socialUsable(), kShareUnavailable);
  unavailable("mc10", false, kPageUnavailable);  // no page to follow here
  unavailable("mc11", deviceShareUsable(), kShareUnavailable);
}

// ---- daily spin

void Main::doGiftBoxAction() {
  // First step of the daily spin: it resets the wheel and hooks it. A press leads to spinOpen,
  // which unhooks it, and endspin pays and gives the close button back.
  rt::Clip* panel = child("spinPanel");
  if (!panel) return;
  rt::Clip* wheel = panel->child("spinbt");
  wheel->gotoAndStop(1);
  panel->visible = true;
  panel->child("close_bt")->on(rt::PointerType::Press, "spinclose_btfun1",
                               [panel](rt::PointerEvent&) { panel->visible = false; });
  wheel->buttonMode = true;
  wheel->on(rt::PointerType::Press, "spinOpen", [this](rt::PointerEvent&) { spinOpen(); });
}

void Main::spinOpen() {
  rt::Clip* panel = child("spinPanel");
  if (!panel) return;
  rt::Clip* wheel = panel->child("spinbt");
  wheel->gotoAndPlay(2);
  // While the wheel turns the panel cannot be closed nor the wheel pressed again.
  panel->child("close_bt")->off(rt::PointerType::Press, "spinclose_btfun1");
  wheel->off(rt::PointerType::Press, "spinOpen");
  wheel->buttonMode = false;
}

// Pays the spin and marks the day. The wheel stays unhooked, so another spin has to come through
// purchase_fun, which refuses it once giftDay equals startDay_.
void Main::endspin() {
  {
    auto batch = store_.batch();  // the day used and the prize reach the disk together
    progress.giftDay = startDay_;
    storeobject1();
    progress.coinPoint += kOfferReward;
    Updatefun();
  }
  // With giftDay now set, this turns mc1 to its used face.
  checkMyAllOffer();
  if (rt::Clip* panel = child("spinPanel"))
    panel->child("close_bt")->on(rt::PointerType::Press, "spinclose_btfun1",
                                 [panel](rt::PointerEvent&) { panel->visible = false; });
}

// ---- walkthrough offer

void Main::walkthrough_Func() {
  Updatefun();
  rt::Clip* panel = child("walkpanel");
  // lev indexes Walkthrough_ below, so the range test must come first.
  if (!panel || lev < 1 || lev > kLevelCount) return;
  if (!walkthroughAvailable()) {  // nothing to open: nothing is offered, nothing is charged
    panel->visible = false;
    showNotice(kWalkthroughUnavailable);
    return;
  }
  panel->visible = true;
  panel->child("close_bt")->on(rt::PointerType::Release, "walkpanelclose_btfun1",
                               [panel](rt::PointerEvent&) { panel->visible = false; });
  bool bought = progress.Walkthrough_[static_cast<std::size_t>(lev)];
  if (bought || progress.alllevelCompleted) {
    panel->visible = false;  // bought before, or every level open: free
    walkfuncomman();
    return;
  }
  rt::Clip* face = panel->child("opt");
  // A balance of exactly 25 can buy; 24 gets the face that leads to the earn panel.
  if (progress.coinPoint >= kWalkthroughPrice) {
    face->gotoAndStop(1);
    face->child("btnok")->on(rt::PointerType::Press, "btnok_btfun1", [this](rt::PointerEvent&) { btnok_btfun1(); });
  } else {
    face->gotoAndStop(2);
    face->child("btnearn")->on(rt::PointerType::Press, "btnearn_btfun1",
                               [this](rt::PointerEvent&) { btnearn_btfun1(); });
  }
}

void Main::btnok_btfun1() {
  if (lev < 1 || lev > kLevelCount) return;
  // A reference into progress, so setting it below records the purchase there.
  auto& bought = progress.Walkthrough_[static_cast<std::size_t>(lev)];
  // A second press after a purchase stops here and is not charged again.
  if (bought || progress.coinPoint < kWalkthroughPrice) return;  // the balance is tested again
  if (!walkthroughAvailable()) {
    if (rt::Clip* panel = child("walkpanel")) panel->visible = false;
    showNotice(kWalkthroughUnavailable);
    return;
  }
  if (rt::Clip* panel = child("walkpanel")) panel->visible = false;
  {
    auto batch = store_.batch();  // the charge and the purchase reach the disk together
    // The test above guarantees at least 25 coins, so the balance cannot fall below zero: 25
    // becomes 0.
    progress.coinPoint -= kWalkthroughPrice;
    bought = true;
    storeobject1();
    Updatefun();
  }
  // The page opens only after the batch has closed, with charge and purchase already recorded.
  walkfuncomman();
}

void Main::btnearn_btfun1() {
  if (rt::Clip* panel = child("walkpanel")) panel->visible = false;
  purchaseEarn();
}

void Main::walkfuncomman() {
  if (lev < 1 || lev > kLevelCount) return;
  if (!LinkButton::openAddress(setting(setting::walkthrough(lev).c_str()))) showNotice(kWalkthroughUnavailable);
}

// Both the offer and the charge depend on this answer, so coins are taken only when an address is
// set, an opener exists and the address is allowed.
bool Main::walkthroughAvailable() const {
  if (lev < 1 || lev > kLevelCount) return false;
  const std::string address = setting(setting::walkthrough(lev).c_str());
  return !address.empty() && rt_.services().urls && rt::UrlOpener::allowed(address);
}

// ---- rewards

void Main::watchVideoSuccess() {
  // Adds 25 coins on every call and marks no day, so videos have no daily limit here. Updatefun is
  // the only save, so no batch is needed.
  progress.coinPoint += kOfferReward;
  Updatefun();
}

void Main::FBShareSuccess() {
  {
    auto batch = store_.batch();
    // Flag and day belong together: without today's day beside it, checkshare would clear the flag
    // at the next start and reopen the offer.
    progress.isFacebookAvaiable = true;
    progress.lastFbShare = startDay_;
    progress.coinPoint += kOfferReward;
    Updatefun();
    storeobject1();
  }
  checkMyAllOffer();
}

void Main::deviceShareSuccess() {
  rt::Log::line("Generic share completed.");
  // This batch lasts until the function returns, so it covers both saves below.
  auto batch = store_.batch();
  progress.commanShare = true;
  progress.lastcommanShare = startDay_;
  progress.coinPoint += kOfferReward;
  Updatefun();
  storeobject1();
}

}  // namespace shell
