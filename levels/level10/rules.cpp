// Level 10's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level10/codes.h"
#include "levels/level10/sections.h"

namespace levels::level10 {

using namespace kit::rules;

void addRules(engine::LevelSpec& s) {
  s.hideRules["main1"] = {
      hideView(1, "obj_taken2"), hideView(2, "obj_hit2"), hideView(3, "puzzlesolved1"), hideView(10, "obj_taken15"),
      hideView(15, "puzzlesolved6"), hideView(18, "puzzlesolved7"), hideView(22, "obj_taken12"),
  };
  s.hideRules["main2"] = {
      hideView(4, "obj_taken4"),  hideView(5, "obj_taken3"), hideView(6, "obj_taken8"),  hideView(7, "obj_taken13"),
      hideView(8, "obj_hit3"),    hideView(14, "obj_taken9"), hideView(19, "obj_taken1"), hideView(21, "puzzlesolved9"),
  };
  s.hideRules["main3"] = {
      hideView(9, "obj_taken14"), hideView(11, "obj_taken6"), hideView(12, "obj_taken16"),
      hideView(13, Condition({"obj_taken17", "obj_taken18"})), hideView(23, "obj_taken5"),
  };
  s.hideRules["main4"] = {
      hideView(16, "puzzlesolved6"), hideView(17, "obj_taken10"), hideView(20, "obj_taken11"),
      hideView(24, "puzzlesolved12"),
  };

  auto view = [&s](int n, const char* owner, HintRule hint) {
    s.views["zoom" + std::to_string(n)] = {owner, "Clue" + std::to_string(n) + "_saw", std::move(hint)};
  };
  const auto never = HintRule::never();
  view(1, "main1", never);
  view(2, "main1", HintRule::until("obj_hit2"));
  view(3, "main1", never);
  view(4, "main2", HintRule::until("puzzlesolved1"));
  view(5, "main2", never);
  view(6, "main2", HintRule::fromUntil("obj_taken1", "puzzlesolved2"));
  view(7, "main2", never);
  view(8, "main2", HintRule::until("obj_hit3"));
  view(9, "main3", HintRule::fromUntil("obj_taken8", "puzzlesolved3"));
  view(10, "main1", never);
  view(11, "main3", HintRule::until("obj_hit4"));
  view(12, "main3", HintRule::until("puzzlesolved4"));
  view(13, "main3", never);
  view(14, "main2", HintRule::until(Condition::range("obj_hit", 14, 18)));
  view(15, "main1", never);
  view(16, "main4", never);
  view(17, "main4", HintRule::fromUntil("Clue16_saw", "puzzlesolved6"));
  view(18, "main1", never);
  view(19, "main2", never);
  view(20, "main4", HintRule::until("puzzlesolved8"));
  view(21, "main2", never);
  view(22, "main1", HintRule::fromUntil("Clue21_saw", "puzzlesolved9"));
  view(23, "main3", HintRule::fromUntil(Condition::range("obj_taken", 9, 12), "puzzlesolved10"));
  view(24, "main4", HintRule::fromUntil("obj_taken5", "puzzlesolved11"));
  view(25, "main3", HintRule::fromUntil("puzzlesolved11", "puzzlesolved12"));

  using levels::kit::spaced;
  s.hints = {
      {"zoom2", "The Tool from the chest in the first room's zoom1 opens this panel: the way to the second room opens."},
      {"zoom4", "Press the first button " + std::to_string(codes::kTwoButtonPresses[0]) + " times and the second " +
                    std::to_string(codes::kTwoButtonPresses[1]) + " times, each in one go (the note in the first room)."},
      {"zoom6", "The Cloth from the tree board shows the three numbers: " + spaced(codes::kCellarLock) + "."},
      {"zoom8", "The Access card from the crate in zoom5 opens this reader: the passage to the third room opens."},
      {"zoom9", "The Clue from the cellar lock shows the eight numbers: " + spaced(codes::kEightDialLock) + "."},
      {"zoom11", "The Key from the two-button panel opens this box; a Button lies inside."},
      {"zoom12", "The numbers chalked on the workshop's wall give the four numbers: " + spaced(codes::kFourDialLock) + "."},
      {"zoom14", "Five Buttons fill the holder: the drawer in zoom7, the chest in zoom10, the eight-dial lock, the "
                 "four-dial lock and the swap board give one each."},
      {"zoom17", "The two halves of the code, in the first room and the fourth: " + spaced(codes::kFiveDialLock) + "."},
      {"zoom20", "The note on the fourth room's wall gives the three numbers: " + spaced(codes::kTowerLock) + "."},
      {"zoom22", "Open the door, then press the buttons 1 to 11 in order; 12 to 16 are never right."},
      {"zoom23", "Lay the four Clue pieces together: presses " + spaced(codes::kEightButtonPresses) + ", each in one go."},
      {"zoom24", "The last Clue shows the six numbers: " + spaced(codes::kSixDialLock) + "."},
      {"zoom25", "The six-dial lock opened on the code: " + spaced(codes::kKeypad) + ", then ENTER."},
  };
}

}  // namespace levels::level10
