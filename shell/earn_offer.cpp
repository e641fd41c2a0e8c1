#include "shell/earn_offer.h"

#include <string>

#include "runtime/canvas.h"
#include "shell/art.h"

namespace shell {
namespace {

struct OfferLook {
  int number;
  const char* title;
  const char* detail;
  const char* used;
};

// What each offer says when available and when used today.
constexpr OfferLook kLooks[] = {
    {1, "Daily spin", "Spin the wheel: 25 coins", "Come back tomorrow"},
    {2, "Watch a video", "Earn 25 coins", "Loading video..."},
    {3, "Share the game", "Earn 25 coins", "Shared today"},
    {4, "Sign in", "to share with friends", "Used today"},
    {10, "Follow us", "News of new rooms", "Used today"},
    {11, "Tell a friend", "Earn 25 coins", "Shared today"},
};

const OfferLook& lookOf(int number) {
  for (const auto& look : kLooks)
    if (look.number == number) return look;
  static const OfferLook none{0, "", "", ""};
  return none;
}

}  // namespace

EarnOffer::EarnOffer(int number) : rt::Clip("EarnOffer"), number_(number) {
  setName("mc" + std::to_string(number));
  w = kWidth;
  h = kHeight;
  setFrames(number == 2 ? 12 : 2);
  setScript(1, [this] { stop(); });
}

void EarnOffer::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  const OfferLook& look = lookOf(number_);
  bool used = currentFrame() >= 2;
  c.fillRoundRect(box, 14, used ? art::kButtonDim : art::kPaper);
  c.strokeRoundRect(box, 14, art::kAccent, 3);
  rt::Colour ink = used ? art::kWhite : art::kInk;
  c.text(look.title, {box.x, box.y + 14, box.w, 30}, 22, ink, rt::Align::Centre, true);
  art::coin(c, {box.x + box.w / 2 - 28, box.y + 54, 56, 56});
  c.text(used ? look.used : look.detail, {box.x + 6, box.y + 124, box.w - 12, 48}, 17, ink);
}

}  // namespace shell
