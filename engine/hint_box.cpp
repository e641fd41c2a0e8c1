/*
 * Shows one hint page at a time in a panel, choosing the text by the label of the current frame.
 */
#include "engine/hint_box.h"

#include "engine/art.h"
#include "engine/caption_button.h"

namespace engine {

HintBox::HintBox(std::map<std::string, std::string> pages) : rt::Clip("HintBox"), pages_(std::move(pages)) {
  autoPlay = false;
  setFrames(static_cast<int>(pages_.size()) + 1);
  // Frame 1 stays unlabelled as the resting frame. Pages follow in the map's text order, so main1,
  // main10 and main2 take frames 2, 3 and 4.
  int f = 2;
  for (const auto& [label, text] : pages_) addLabel(f++, label);
  w = 420;
  h = 260;
  auto clo = std::make_shared<CaptionButton>("Close", 0x8A3B3B);
  clo->setName("clo");
  clo->setBox({160, 200, 100, 40});
  addChild(clo);
  setScript(1, [this] { stop(); });
}

void HintBox::draw(rt::Canvas& canvas) const {
  art::shadeBehind(canvas, *this);
  art::panel(canvas, localBox(), "Hint");
  auto it = pages_.find(currentLabel());
  if (it != pages_.end()) canvas.text(it->second, {20, 50, w - 40, 130}, 18, art::kInk);
}

}  // namespace engine
