#pragma once
// Hints: the hint button shows a place's hint in `hintbox`. The first showing is paid, with a free
// hint when the player has one, else with coins through the hint offer; a bought hint shows again
// for free. The hint number of a label is the number after its first four characters, so `main`N,
// `zoom`N and `iner`N share one hint flag `zoomhint`N. Without the shell there are no hints, and a
// place without a hint page is never charged.
#include <string>

namespace engine {

class GameClip;

class Hints {
 public:
  static constexpr int kPrice = 15;
  explicit Hints(GameClip& game);

  std::string fullName;  // the label the hint button was tapped on
  int lastName = 0;      // its hint number

  static int hintNumber(const std::string& label);  // 0 when it has none
  void hintviewfun();
  void movefun39();      // closes the hint view

 private:
  void show(const std::string& label);
  void hintok_btfun1(const std::string& label, int n);
  GameClip& game_;
};

}  // namespace engine
