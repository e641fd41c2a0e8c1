/*
 * Builds a two-button panel whose current frame selects the wording, and moves it between a shown
 * and a parked place.
 */
#include "shell/close_dialog.h"

#include "runtime/canvas.h"
#include "shell/art.h"
#include "shell/shell_button.h"

namespace shell {

CloseDialog::CloseDialog() : rt::Clip("CloseDialog") {
  setFrames(2);
  autoPlay = false;
  w = 440;
  h = 220;
  ox = -w / 2;
  oy = -h / 2;
  // The buttons span -170 to -20 and 20 to 170, evenly about the origin.
  ShellButton::add(*this, "yes_btn", "Yes", {-170, 30, 150, 56}, art::kWarn);
  ShellButton::add(*this, "no_btn", "No", {20, 30, 150, 56}, art::kGood);
}

void CloseDialog::show(int face) {
  gotoAndStop(face);
  x = kShownX;
  y = kShownY;
  visible = true;
}

void CloseDialog::park() {
  x = kShownX;
  y = kParkedY;
  visible = false;
}

void CloseDialog::draw(rt::Canvas& c) const {
  rt::Rect box = localBox();
  // Any frame other than 2 gets the wording for leaving the game.
  art::panel(c, box, currentFrame() == 2 ? "Leave this level?" : "Leave the game?");
  const char* detail = currentFrame() == 2 ? "Your progress in the level is kept." : "Your coins and levels are saved.";
  c.text(detail, {box.x, box.y + 52, box.w, 40}, 18, art::kPaper);
}

}  // namespace shell
