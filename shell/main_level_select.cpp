// Level select: the strip of fifteen level buttons paged five times, the balance, and the tap on a
// level that charges its price and starts it.
#include <cctype>
#include <memory>

#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"
#include "shell/art.h"
#include "shell/balance_text.h"
#include "shell/completion_coin_animation.h"
#include "shell/earn_panel.h"
#include "shell/level_button.h"
#include "shell/level_prices.h"
#include "shell/link_button.h"
#include "shell/main.h"
#include "shell/settings_keys.h"
#include "shell/shell_button.h"
#include "shell/spin_panel.h"
#include "shell/spin_wheel.h"

namespace shell {
namespace {

constexpr int kButtonsPerPage = 3;
constexpr double kFirstButtonX = 100;  // inside a page, so neighbouring pages lie off the stage
constexpr double kButtonStep = 142;

// The outer `dragger` holds the strip, also named `dragger`, which holds `S1` to `S15`.
rt::ClipPtr makeStrip() {
  auto outer = std::make_shared<rt::Clip>();
  auto strip = std::make_shared<rt::Clip>();
  strip->setName("dragger");
  for (int n = 1; n <= kLevelCount; ++n) {
    auto button = std::make_shared<LevelButton>(n);
    int page = (n - 1) / kButtonsPerPage, slot = (n - 1) % kButtonsPerPage;
    button->setBox({page * Main::kPageWidth + kFirstButtonX + slot * kButtonStep, 10, LevelButton::kWidth,
                    LevelButton::kHeight});
    strip->addChild(button);
  }
  outer->addChild(strip);
  return outer;
}

// The level of a button named "S" followed by 1..15; 0 for any other name.
int levelOfButton(const std::string& name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'S') return 0;
  int n = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n >= 1 && n <= kLevelCount ? n : 0;
}

rt::ClipPtr hidden(rt::ClipPtr clip) {
  clip->visible = false;
  return clip;
}

}  // namespace

void Main::placeLevelSelect() {
  place({"dragger", makeStrip, {98, 150, kPageWidth, 170}, 3, 3});
  place({"pagetext",
         [] {
           auto page = std::make_shared<rt::TextField>();
           page->fontSize = 20;
           page->colour = 0xF4EFE4;
           page->mouseEnabled = false;
           return page;
         },
         {300, 330, 200, 30}, 3, 3});
  place({"prevlevel", [] { return std::make_shared<ShellButton>("<", art::kButton, 32); }, {22, 196, 64, 76}, 3, 3});
  place({"nextlevel", [] { return std::make_shared<ShellButton>(">", art::kButton, 32); }, {714, 196, 64, 76}, 3, 3});
  place({"totalcoins", [] { return std::make_shared<BalanceText>(); }, {560, 16, 224, 44}, 3, 3});
  place({"earn_bt", [] { return std::make_shared<ShellButton>("Earn coins", art::kAccent); }, {560, 66, 224, 42}, 3,
         3});
  place({"ratelink",
         [this] {
           return std::make_shared<LinkButton>(LinkSpec{.tapChild = true,
                                                        .event = rt::PointerType::Press,
                                                        .handCursor = true,
                                                        .stopAtFrame1 = true,
                                                        .caption = "Another game",
                                                        .address = setting(setting::kOtherGamePage)});
         },
         {20, 414, 220, 50}, 3, 3});
  place({"storelink",
         [this] {
           std::string page = setting(setting::kStorePage);
           if (!page.empty()) page += (page.find('?') == std::string::npos ? "?" : "&") + std::string("hl=en");
           return std::make_shared<LinkButton>(
               LinkSpec{.caption = "Rate this game", .address = page});
         },
         {560, 414, 220, 50}, 3, 3});
  place({"levelCompletedPlay", [] { return hidden(std::make_shared<CompletionCoinAnimation>()); },
         {290, 120, 0, 0}, 3, 3,
         [this](rt::Clip& c) { static_cast<CompletionCoinAnimation&>(c).onEnd = [this] { checkMyAllOffer(); }; }});
  place({"purchasepanel", [] { return hidden(std::make_shared<EarnPanel>()); }, {0, 0, 800, 480}, 3, 3});
  place({"spinPanel", [] { return hidden(std::make_shared<SpinPanel>()); }, {0, 0, 800, 480}, 3, 3,
         [this](rt::Clip& c) { c.childAs<SpinWheel>("spinbt")->onEnd = [this] { endspin(); }; }});
}

rt::Clip* Main::strip() const {
  rt::Clip* outer = child("dragger");
  return outer ? outer->child("dragger") : nullptr;
}

void Main::levelSelectEntry() {
  arrangeDepths();
  unloadModule();  // nothing is hosted off the game screen
  stop();
  stopAllSounds();
  child("prevlevel")->visible = false;
  child("nextlevel")->visible = false;
  child("levelCompletedPlay")->visible = false;
  strip()->x = xp;
  res();
  showPage();
  rt_.scheduler().delay(0, [this] { delay1(); }, rt::kShellOwner, child("dragger")->self());
  showBalance();
  rt::Clip* earn = child("earn_bt");
  earn->buttonMode = true;
  earn->on(rt::PointerType::Press, "earn_btfun", [this](rt::PointerEvent&) { earn_btfun(); });
}

void Main::delay1() {
  if (rt::Clip* panel = child("purchasepanel")) panel->visible = false;
  readdfun();
}

void Main::readdfun() {
  showBalance();
  if (rt::Clip* s = strip()) {
    for (int n = 1; n <= kLevelCount; ++n) {
      rt::Clip* button = s->child("S" + std::to_string(n));
      if (!button) continue;
      button->gotoAndStop(2);
      button->buttonMode = true;
      // The level comes from the button the handler is hooked on, never from a part inside it.
      button->on(rt::PointerType::Press, "continuefun", [this](rt::PointerEvent& e) {
        if (int level = e.currentTarget ? levelOfButton(e.currentTarget->name()) : 0) continuefun(level);
      });
    }
  }
  storeobject();
}

// ---- paging

void Main::res() {
  rt::Clip* prev = child("prevlevel");
  rt::Clip* next = child("nextlevel");
  rt::Clip* s = strip();
  if (!prev || !next || !s) return;
  prev->buttonMode = true;
  next->buttonMode = true;
  prev->on(rt::PointerType::Press, "prevFun", [this](rt::PointerEvent&) { prevFun(); });
  next->on(rt::PointerType::Press, "nextlevelFun", [this](rt::PointerEvent&) { nextlevelFun(); });
  prev->visible = aa > 1;
  next->visible = aa < kPages;
  xp = s->x;
}

namespace {

// Page and strip position take their target at once; the slide that follows is only the picture,
// so leaving level select mid-slide (a level tap) keeps page and position in step.
void slideTo(Main& shell, rt::Clip& strip, rt::Clip& prev, rt::Clip& next, double target) {
  shell.xp = target;
  for (rt::Clip* b : {&prev, &next}) {
    b->buttonMode = false;
    b->off(rt::PointerType::Press, "prevFun");
    b->off(rt::PointerType::Press, "nextlevelFun");
  }
  rt::Tween::killTweensOf(strip);
  rt::Clip* moved = &strip;
  rt::Tween::to(strip, Main::kPageMs, {{rt::TweenProp::X, target}}, [&shell, moved, target] {
    moved->x = target;
    shell.res();
  });
}

}  // namespace

void Main::prevFun() {
  rt::Clip* s = strip();
  if (!s || aa <= 1) return;
  aa -= 1;
  showPage();
  slideTo(*this, *s, *child("prevlevel"), *child("nextlevel"), -kPageWidth * (aa - 1));
}

void Main::nextlevelFun() {
  rt::Clip* s = strip();
  if (!s || aa >= kPages) return;
  aa += 1;
  showPage();
  slideTo(*this, *s, *child("prevlevel"), *child("nextlevel"), -kPageWidth * (aa - 1));
}

void Main::showPage() {
  if (auto* page = childAs<rt::TextField>("pagetext"))
    page->text = "Page " + std::to_string(aa) + " / " + std::to_string(kPages);
}

// ---- a tap on a level

void Main::continuefun(int level) {
  if (level < 1 || level > kLevelCount) return;
  auto batch = store_.batch();  // the charge, the open mark and the move save together
  lev = level;
  earnBalance();
  showBalance();
  progress.levelopen_[static_cast<std::size_t>(lev)] = true;
  storeobject1();
  gotoAndStop("game");
  storeobject();
}

void Main::earnBalance() {
  int price = levelPrice(lev);
  if (price < 0 || progress.coinPoint < price) return;  // short: nothing is charged, the level starts
  rt::Log::line("level Opened");
  progress.coinPoint -= price;
  progress.mycoinvar = 1;
  storeobject();
}

}  // namespace shell
