/*
 * Builds a digit pad in the constructor and wires its keys each time the page frame is entered. A
 * digit press adds to the display and moves a match counter along a copy of the code; the enter
 * key tests that counter and the prerequisites, not the text on show. Reset, overflow and entry to
 * an unsolved page clear display and counter together, so a new attempt starts with both empty.
 */
#include "engine/kinds/code_keypad.h"

#include "engine/kinds/kind_art.h"
#include "runtime/canvas.h"
#include "runtime/text_field.h"

namespace engine {
namespace {

// A clip key is a clip with frames, at rest on frame 1 (frame 2 is its lit face).
rt::ClipPtr makeKey(const std::string& face, bool clipKey) {
  auto key = std::make_shared<rt::Clip>("KeypadKey");
  if (clipKey) {
    key->setFrames(2);
    key->autoPlay = false;
  }
  key->art = [face](const rt::Clip& c, rt::Canvas& canvas) {
    kind_art::key(canvas, c.localBox(), face, c.currentFrame() == 2 ? kind_art::kAccent : kind_art::kKey);
  };
  return key;
}

}  // namespace

// The base is initialised before the members, so it can still read `params` here; the constructor
// body must use `params_`, because `params` has been moved from by then.
CodeKeypad::CodeKeypad(CodeKeypadParams params)
    : PuzzleClip("CodeKeypad", params.puzzle, params.width, params.height), params_(std::move(params)) {
  const int page = pageFrame();
  const int last = lastFrame();
  place({"txt",
         [] {
           auto txt = std::make_shared<rt::TextField>();
           txt->fontSize = 30;
           txt->colour = kind_art::kAccent;
           txt->bold = true;
           txt->art = [](const rt::Clip& c, rt::Canvas& canvas) {
             canvas.fillRoundRect(c.localBox(), 4, rt::Colour::hex(kind_art::kWell));
           };
           return txt;
         },
         {}, page, page, [this](rt::Clip& c) { c.setBox({20, 40, w - 40, 48}); }});
  // Keys 1-9 in three rows, then RESET, 0 and ENTERR.
  for (int digit = 0; digit <= 9; ++digit) {
    // Digit 5 gives column 1, row 1; digit 0 is set apart to column 1, row 3, between the reset
    // and enter keys.
    const int col = digit == 0 ? 1 : (digit - 1) % 3;
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    place({"N" + std::to_string(digit), [digit, clip = params_.clipKeys] { return makeKey(std::to_string(digit), clip); }, {}, page, page,
           [this, col, row](rt::Clip& c) { c.setBox(keyBox(col, row)); }});
  }
  // The reset and enter keys stay on the solved face too.
  place({"RESET", [clip = params_.clipKeys] { return makeKey("C", clip); }, {}, page, last,
         [this](rt::Clip& c) { c.setBox(keyBox(0, 3)); }});
  place({"ENTERR", [clip = params_.clipKeys] { return makeKey("OK", clip); }, {}, page, last,
         [this](rt::Clip& c) { c.setBox(keyBox(2, 3)); }});
  setPageScript([this] { enterPage(); });
}

rt::Rect CodeKeypad::keyBox(int column, int row) const {
  const double top = 100, gap = 8;
  // The tighter direction sets the square key size. At 300 by 380 the width allows 81.3 and the
  // height (380 - 100 - 12 - 24) / 4 = 61, so keys are 61 wide and the block starts at x = 50.5.
  const double size = std::min((w - 40 - 2 * gap) / 3, (h - top - 12 - 3 * gap) / 4);
  const double left = (w - (3 * size + 2 * gap)) / 2;
  return {left + column * (size + gap), top + row * (size + gap), size, size};
}

rt::TextField* CodeKeypad::display() const { return dynamic_cast<rt::TextField*>(child("txt")); }

std::string CodeKeypad::shown() const {
  rt::TextField* txt = display();
  return txt ? txt->text : std::string();
}

void CodeKeypad::enterPage() {
  stop();
  level().enabletrue();
  cout_ = 0;
  won_ = false;
  arr_ = params_.code;
  restKeys();
  // On a solved visit the digit keys get no handler. Reset and enter are hooked below in both
  // cases, since they are placed on the solved frame as well.
  if (!showSolvedIfDone()) {
    if (rt::TextField* txt = display()) txt->text.clear();
    for (int digit = 0; digit <= 9; ++digit) {
      if (rt::Clip* key = digitKey(digit))
        key->on(rt::PointerType::Click, "clickfun", [this, digit](rt::PointerEvent&) { clickfun(digit); });
    }
    offerSkip();
  }
  if (rt::Clip* reset = child("RESET"))
    reset->on(rt::PointerType::Click, "refun", [this](rt::PointerEvent&) { refun(); });
  if (rt::Clip* enter = child("ENTERR"))
    enter->on(rt::PointerType::Click, "enterfun", [this](rt::PointerEvent&) { clickfun2(); });
}

// With code 1 2 3, the presses 9 1 2 3 leave the count at 3 and would be accepted, while 1 1 2 3
// leave it at 0: the second 1 breaks the run and does not start a new one.
void CodeKeypad::clickfun(int digit) {
  level().playsound("but1");
  rt::TextField* txt = display();
  if (txt) txt->text += std::to_string(digit);
  // A key past the end of the code matches nothing.
  if (cout_ < static_cast<int>(arr_.size()) && digit == arr_[cout_]) ++cout_;
  else cout_ = 0;
  // This runs after the match step, so a digit that overflows the display loses the count even if
  // it matched. A code therefore has to fit within `maxShown` digits.
  if (txt && static_cast<int>(txt->text.size()) > params_.maxShown) {
    cout_ = 0;
    txt->text.clear();
  }
}

void CodeKeypad::clickfun2() {
  level().playsound("but1");
  // `won_` stops a second enter from recording the win again during the wait for the solved view.
  // A refused enter leaves count and display alone, so the same entry can be accepted once the
  // prerequisites hold.
  if (won_ || cout_ != static_cast<int>(arr_.size()) || !level().all(puzzle().prerequisites)) return;
  won_ = true;
  for (int digit = 0; digit <= 9; ++digit)
    if (rt::Clip* key = digitKey(digit)) key->off(rt::PointerType::Click, "clickfun");
  restKeys();
  recordWin();
  showSolvedViewAfter(params_.winDelayMs);
}

void CodeKeypad::restKeys() {
  if (!params_.clipKeys || !params_.restClipKeys) return;
  for (int digit = 0; digit <= 9; ++digit) {
    if (rt::Clip* key = digitKey(digit)) {
      key->gotoAndStop(1);
      key->buttonMode = true;
    }
  }
  for (const char* name : {"RESET", "ENTERR"}) {
    if (rt::Clip* key = child(name)) {
      key->gotoAndStop(1);
      key->buttonMode = true;
    }
  }
}

void CodeKeypad::refun() {
  cout_ = 0;
  if (rt::TextField* txt = display()) txt->text.clear();
}

void CodeKeypad::draw(rt::Canvas& canvas) const {
  drawCommon(canvas);
  if (onPage()) kind_art::caption(canvas, {0, 6, w, 28}, "Enter the code", 18);
}

}  // namespace engine
