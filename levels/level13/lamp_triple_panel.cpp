/*
 * Builds the page from numbered lamp and display clips and keeps the game in their frames, so what
 * is lit or shown is read back from the clips. Entering the page darkens the lamps and clears the
 * press count; after that each lamp press goes through click_fun, which acts on the third.
 * displayFrames feeds the win test, and a delayed startfun readies the lamps for the next triple.
 */
#include "levels/level13/lamp_triple_panel.h"

#include <algorithm>

#include "engine/kinds/kind_art.h"
#include "levels/level13/lamp_art.h"
#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace levels::level13 {
namespace {

namespace art = engine::kind_art;

}  // namespace

// The base is built first, so it reads puzzle, width and height before params is moved from; the
// body must use params_.
LampTriplePanel::LampTriplePanel(LampTriplePanelParams params)
    : PuzzleClip("LampTriplePanel", engine::withFrames(params.puzzle, 1, 2), params.width, params.height),
      params_(std::move(params)) {
  for (int k = 1; k <= params_.lamps; ++k) {
    // Lamps beyond the end of lampBoxes fall into a row 50 apart: lamp 3 gets x = 20 + 2 * 50 =
    // 120.
    const rt::Rect box = k - 1 < static_cast<int>(params_.lampBoxes.size()) ? params_.lampBoxes[k - 1]
                                                                             : rt::Rect{20.0 + (k - 1) * 50, h - 60, 44, 44};
    place({"a" + std::to_string(k),
           [k] {
             auto lamp = std::make_shared<rt::Clip>("TripleLamp");
             lamp->setFrames(2);
             lamp->autoPlay = false;
             lamp->art = [k](const rt::Clip& self, rt::Canvas& canvas) {
               drawLamp(canvas, self.localBox(), self.currentFrame() == kLit, std::to_string(k));
             };
             return lamp;
           },
           box, 1, 1});
  }
  // With no digits a display still has one frame, and its art draws no digit there.
  const int frames = std::max<int>(1, static_cast<int>(params_.digits.size()));
  for (int k = 1; k <= displays(); ++k) {
    const rt::Rect box = k - 1 < static_cast<int>(params_.displayBoxes.size()) ? params_.displayBoxes[k - 1]
                                                                                : rt::Rect{20.0 + (k - 1) * 60, 60, 52, 52};
    place({"s" + std::to_string(k),
           [this, frames] {
             auto d = std::make_shared<rt::Clip>("TripleDisplay");
             d->setFrames(frames);
             d->autoPlay = false;
             d->mouseEnabled = false;
             d->art = [this](const rt::Clip& self, rt::Canvas& canvas) {
               const rt::Rect r = self.localBox();
               canvas.fillRoundRect(r, 6, rt::Colour::hex(0x101418));
               canvas.strokeRoundRect(r, 6, rt::Colour::hex(art::kKeyEdge), 2);
               const int f = self.currentFrame();
               const std::string digit = f >= 1 && f <= static_cast<int>(params_.digits.size()) ? params_.digits[f - 1] : "";
               canvas.text(digit, r, std::min(34.0, r.h * 0.6), rt::Colour::hex(0x7CFC8A), rt::Align::Centre, true);
             };
             return d;
           },
           box, 1, 1});
  }
  setPageScript([this] { enterPage(); });
}

// A missing display gives an empty list, which cannot equal the goal, since the loop runs only
// when the goal has entries.
std::vector<int> LampTriplePanel::displayFrames() const {
  std::vector<int> out;
  for (int k = 1; k <= displays(); ++k) {
    rt::Clip* d = display(k);
    if (!d) return {};
    out.push_back(d->currentFrame());
  }
  return out;
}

void LampTriplePanel::enterPage() {
  stop();
  startfun();
  oneclick_ = 0;
  showSolvedIfDone();
}

// Leaves oneclick_ alone; enterPage and click_fun reset the count themselves.
void LampTriplePanel::startfun() {
  for (int k = 1; k <= params_.lamps; ++k) {
    rt::Clip* a = lamp(k);
    if (!a) continue;
    a->gotoAndStop(kDark);
    a->buttonMode = true;
    a->on(rt::PointerType::Press, "click_fun", [this, k](rt::PointerEvent&) { click_fun(k); });
  }
}

bool LampTriplePanel::lit(int k) const {
  rt::Clip* a = lamp(k);
  return a && a->currentFrame() == kLit;
}

bool LampTriplePanel::goalMet() const { return displayFrames() == params_.goal; }

// The lamp is lit before the search, so the third press counts towards its row. From dark lamps,
// presses 1, 4, 7 match a row {1, 4, 7}; presses 1, 1, 7 use up the triple but leave lamp 4 dark,
// so that row fails.
void LampTriplePanel::click_fun(int k) {
  if (rt::Clip* a = lamp(k)) a->gotoAndStop(kLit);
  if (oneclick_ == 0) {
    f1_ = k;
    oneclick_ = 1;
    return;
  }
  if (oneclick_ == 1) {
    f2_ = k;
    oneclick_ = 2;
    return;
  }
  if (k != f1_ && k != f2_) {
    for (const LampTriple& row : params_.triples) {
      if (!std::all_of(row.lamps.begin(), row.lamps.end(), [this](int l) { return lit(l); })) continue;
      if (rt::Clip* d = display(row.display)) d->gotoAndStop(row.frame);
      break;
    }
  }
  // Tested on every third press, even one that moved no display, so a goal reached before the
  // prerequisites held can still win later. A win returns before any darkening is scheduled.
  if (goalMet() && level().all(puzzle().prerequisites)) {
    rt::Log::line("successsssssssssssss");
    recordWin();
    showSolvedView();
    return;
  }
  oneclick_ = 0;
  // All the lamps go dark together a moment later (a press meanwhile is darkened with them).
  const rt::ClipWeak self = weak_from_this();
  rt::Runtime::current().scheduler().delay(
      params_.darkenMs,
      [self] {
        // The panel may be gone when the delay ends, so the callback holds only a weak pointer and
        // then does nothing.
        if (rt::ClipPtr alive = self.lock(); alive && !alive->destroyed()) static_cast<LampTriplePanel&>(*alive).startfun();
      },
      owner(), self);
}

void LampTriplePanel::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (!onPage()) return;
  art::caption(canvas, {8, 6, w - 16, 26}, params_.caption, 17, art::kLightInk, true);
}

}  // namespace levels::level13
