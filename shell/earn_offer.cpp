/*
 * Draws one offer card, with its wording looked up by number in a fixed table and its state taken
 * from the current frame and the unavailable text. The card works out its own fade from its place
 * on the stage at each draw.
 */
#include "shell/earn_offer.h"

#include <algorithm>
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
  // Empty strings rather than null pointers, since draw() builds a std::string from them.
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
  // While the strip slides, an offer fades out as it crosses the panel's side, so nothing of it
  // shows beyond the panel.
  const double left = localToStage({box.x, box.y}).x, right = localToStage({box.x + box.w, box.y}).x;
  // How far the card sticks out on its worse side, negative when it is inside. With its left edge
  // at 152, over is 12 and the card is drawn at half alpha; from 24 on it is skipped.
  const double over = std::max(kWindowLeft - left, right - kWindowRight);
  if (over >= kFade) return;
  if (over > 0) c.multiplyAlpha(1 - over / kFade);
  const OfferLook& look = lookOf(number_);
  // For offer 2 this covers frames 2 to 12, so its loading text stays up throughout the animation.
  const bool used = currentFrame() >= 2;
  const bool dim = used || !unavailable_.empty();
  c.fillRoundRect(box, 14, dim ? art::kButtonDim : art::kPaper);
  c.strokeRoundRect(box, 14, art::kAccent, 3);
  rt::Colour ink = dim ? art::kWhite : art::kInk;
  c.text(look.title, {box.x + 8, box.y + 14, box.w - 16, 30}, 20, ink, rt::Align::Centre, true);
  art::coin(c, {box.x + box.w / 2 - 28, box.y + 54, 56, 56});
  // The reason for being unavailable outranks the used text.
  const std::string said = !unavailable_.empty() ? unavailable_ : used ? look.used : look.detail;
  c.text(said, {box.x + 8, box.y + 124, box.w - 16, 52}, 17, ink);
}

}  // namespace shell
