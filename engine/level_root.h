#pragma once
// The root clip of a level module: the game clip `gameMc` and, beside it and outside the input
// lock, the coin offers `skippanel` (a puzzle skip, 25 coins) and `hintpanel` (a hint, 15 coins).
// `theParent` is the shell that hosts the module, found when the root joins the stage; a module
// running by itself has none and offers no skips and no hints.
#include <memory>

#include "engine/level_access.h"
#include "engine/level_tables.h"
#include "runtime/clip.h"
#include "runtime/level_host.h"

namespace engine {

class GameClip;
class CoinOfferPanel;

class LevelRoot : public rt::Clip {
 public:
  static constexpr int kSkipPrice = 25;
  explicit LevelRoot(std::shared_ptr<const LevelSpec> spec);

  GameClip* gameMc() const;
  CoinOfferPanel* skippanel() const;
  CoinOfferPanel* hintpanel() const;
  rt::LevelHost* theParent() const { return theParent_; }

  void skippanelclose_btfun1();
  void btnearn_btfun1();
  // `puzzle_Func` of a skip copy: opens the skip offer for that puzzle.
  void offerSkip(rt::Clip& puzzle, SkipWin win);

 protected:
  void onAdded() override;
  void onDestroy() override;

 private:
  void skipok_btfun1(rt::ClipWeak puzzle, const SkipWin& win);
  rt::LevelHost* theParent_ = nullptr;
  bool added_ = false;
};

// A fresh module root for the level: what a module factory returns on every load.
rt::ClipPtr makeLevelModule(std::shared_ptr<const LevelSpec> spec);

}  // namespace engine
