/*
 * Assembles a level module and carries the paid skip from offer to win. offerSkip opens the panel
 * with a callback that holds the puzzle weakly and the win by value; confirming leads to
 * skipok_btfun1, which charges the shell and runs the win. The shell pointer is shared by these
 * steps and is null before the root is added and after it is destroyed, so each step tests it.
 */
#include "engine/level_root.h"

#include "engine/coin_offer_panel.h"
#include "engine/game_clip.h"
#include "engine/hints.h"
#include "runtime/log.h"

namespace engine {

LevelRoot::LevelRoot(std::shared_ptr<const LevelSpec> spec) : rt::Clip("LevelRoot") {
  autoPlay = false;
  setName("level" + std::to_string(spec->number));
  w = 800;
  h = 480;
  auto game = std::make_shared<GameClip>(spec);
  addChild(game);
  auto skip = std::make_shared<CoinOfferPanel>("Skip this puzzle?", kSkipPrice);
  skip->setName("skippanel");
  auto hint = std::make_shared<CoinOfferPanel>("Buy this hint?", Hints::kPrice);
  hint->setName("hintpanel");
  // Both offers share these callbacks, so closing or earning from one hides the other too. The
  // balance is read from the shell at each call and is 0 without one.
  for (CoinOfferPanel* p : {skip.get(), hint.get()}) {
    p->balance = [this] { return theParent_ ? theParent_->coinPoint() : 0.0; };
    p->onEarn = [this] { btnearn_btfun1(); };
    p->onClose = [this] { skippanelclose_btfun1(); };
  }
  addChild(skip);
  addChild(hint);
  setScript(1, [this] {
    stop();
    if (auto* s = skippanel()) s->hide();
    if (auto* h = hintpanel()) h->hide();
  });
}

GameClip* LevelRoot::gameMc() const { return childAs<GameClip>("gameMc"); }
CoinOfferPanel* LevelRoot::skippanel() const { return childAs<CoinOfferPanel>("skippanel"); }
CoinOfferPanel* LevelRoot::hintpanel() const { return childAs<CoinOfferPanel>("hintpanel"); }

void LevelRoot::onAdded() {
  // Being added a second time repeats neither the host search nor the hiding of the loader.
  if (added_) return;
  added_ = true;
  theParent_ = rt::findLevelHost(*this);
  // "null" is logged when no host is found and also when the host is not a clip.
  std::string text = "null";
  if (auto* hostClip = dynamic_cast<rt::Clip*>(theParent_)) text = "[object " + hostClip->kind() + "]";
  rt::Log::line("parrr-----------" + text);
  if (theParent_)
    if (rt::Clip* loader = theParent_->LoaderAnim()) loader->visible = false;
}

void LevelRoot::onDestroy() { theParent_ = nullptr; }

void LevelRoot::skippanelclose_btfun1() {
  if (auto* s = skippanel()) s->hide();
  if (auto* h = hintpanel()) h->hide();
}

void LevelRoot::btnearn_btfun1() {
  skippanelclose_btfun1();
  if (theParent_) theParent_->purchaseEarn();
}

void LevelRoot::offerSkip(rt::Clip& puzzle, SkipWin win) {
  CoinOfferPanel* offer = skippanel();
  if (!offer || !theParent_) return;
  rt::ClipWeak ref = puzzle.weak_from_this();
  offer->open(theParent_->coinPoint(), [this, ref, win = std::move(win)] { skipok_btfun1(ref, win); });
}

// The order matters: the solved test comes before the charge, so a solved puzzle costs nothing,
// and the charge is stored before the win runs. A balance of 60 becomes 35. The win's data step
// runs even if the puzzle is gone; its display step needs the puzzle alive and on stage.
void LevelRoot::skipok_btfun1(rt::ClipWeak puzzle, const SkipWin& win) {
  GameClip* game = gameMc();
  if (!theParent_ || !game) return;
  if (!win.solvedFlag.empty() && game->data().flag(win.solvedFlag)) return;  // solved meanwhile
  game->playsound("but2");
  theParent_->coinPoint() -= kSkipPrice;
  theParent_->Updatefun();
  theParent_->storeobject1();
  game->save("saved", rt::Value("saved"));  // paid progress is kept
  if (win.data) win.data();
  auto p = puzzle.lock();
  if (p && !p->destroyed() && p->onStage() && win.display) win.display();
}

rt::ClipPtr makeLevelModule(std::shared_ptr<const LevelSpec> spec) { return std::make_shared<LevelRoot>(std::move(spec)); }

}  // namespace engine
