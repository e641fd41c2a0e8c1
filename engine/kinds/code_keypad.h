#pragma once
// CodeKeypad: a ten-key digit pad with a display `txt`, a reset key and an enter key. The match
// counter `cout` counts the code digits matched in a row from the code's first digit; a digit
// that does not match sets it to 0 and is not tried again as a first digit, so only the last
// run of matches counts. More than `maxShown` characters clear the display and the count. Enter
// accepts when the whole code has matched and the prerequisites hold; the win sends the game
// clip to a scene after a wait (or shows a solved view). The win takes no input lock.
// The keypad may stand behind a first stage (a card reader, opened by a drop rule that plays its
// opening): its page is then a later frame.
#include <string>
#include <vector>

#include "engine/kinds/puzzle_clip.h"

namespace rt {
class TextField;
}

namespace engine {

struct CodeKeypadParams {
  PuzzleParams puzzle;
  std::vector<int> code;             // the digits, in order
  int winDelayMs = 300;
  int maxShown = 7;                  // the display is cleared when it would hold more
  // Keys as clips with frames (level 6's exit keypad): every key, RESET and ENTERR included, is
  // sent to its frame 1 and given the hand cursor on entry, and the digit keys go back to frame 1
  // at the win.
  bool clipKeys = false;
  // Clip keys left as they come (they rest on frame 1 without the hand cursor): no key is sent to
  // frame 1 or given the cursor, on entry or at the win.
  bool restClipKeys = true;
  double width = 300, height = 380;
};

class CodeKeypad : public PuzzleClip {
 public:
  explicit CodeKeypad(CodeKeypadParams params);
  const CodeKeypadParams& params() const { return params_; }
  rt::Clip* digitKey(int digit) const { return child("N" + std::to_string(digit)); }
  std::string shown() const;  // what `txt` shows
  int cout() const { return cout_; }
  bool won() const { return won_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void enterPage();
  void clickfun(int digit);
  void clickfun2();
  void refun();
  rt::TextField* display() const;
  rt::Rect keyBox(int column, int row) const;
  void restKeys();

  CodeKeypadParams params_;
  std::vector<int> arr_;
  int cout_ = 0;
  bool won_ = false;  // this visit's win: a second enter, and keys after it, do nothing
};

}  // namespace engine
