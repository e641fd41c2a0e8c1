// Level 12's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level12/codes.h"
#include "levels/level12/sections.h"

namespace levels::level12 {

using namespace kit::rules;

// Fills three tables of the spec: hide rules by room, view records by zoom name and hint texts by
// the same name. A view whose rule can show a hint needs an entry in both of the last two.
void addRules(engine::LevelSpec& s) {
  // zoom3 has no entry in this list, because the cover over it in room 1 holds the button and
  // hides it by obj_taken2.
  s.hideRules["main1"] = {
      hideView(11, "obj_taken3"), hideView(18, "puzzlesolved9"), hideView(2, "puzzlesolved1"),
      hideView(20, "puzzlesolved10"), hideView(24, "obj_taken18"), hideView(6, "obj_taken9"),
      hideView(9, "obj_taken11"), hideView(1, "obj_taken1"),
  };
  // zoom7 is not listed here, because its button sits inside the box in room 2, which has
  // obj_taken10 as its hotspot flag.
  s.hideRules["main2"] = {
      hideView(16, "puzzlesolved8"), hideView(14, "obj_taken13"), hideView(25, "obj_taken19"),
      hideView(15, "obj_taken14"), hideView(23, "obj_taken5"), hideView(4, "obj_taken7"), hideView(26, "obj_taken20"),
      hideView(12, "obj_taken12"),
  };
  s.hideRules["main3"] = {
      // The hotspot zoom10 lies inside the cover, which hides it itself; the room hides the ring.
      {"puzzlesolved5", {"zom10"}},
      hideView(27, "obj_taken21"), hideView(17, "obj_taken15"), hideView(8, "puzzlesolved4"),
      hideView(22, Condition::range("obj_hit", 11, 14)), hideView(19, "obj_taken16"), hideView(5, "obj_taken8"),
      hideView(21, "obj_taken17"), hideView(13, "obj_taken4"),
  };

  // Views 1 to 25 also get a seen flag built from their number: zoom8 gets Clue8_saw, which the
  // rule for zoom9 starts from, and zoom16 gets Clue16_saw, which zoom17 starts from.
  auto view = [&s](int n, const char* owner, HintRule hint) {
    s.views["zoom" + std::to_string(n)] = {owner, n <= 25 ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
  const auto never = HintRule::never();
  view(1, "main1", never);
  // obj_hit3 ends this hint and starts the one for zoom3, so the first hands over to the second.
  view(2, "main1", HintRule::until("obj_hit3"));
  view(3, "main1", HintRule::fromUntil("obj_hit3", "puzzlesolved1"));
  view(4, "main2", HintRule::fromUntil("obj_taken6", "puzzlesolved2"));
  view(5, "main3", never);
  view(6, "main1", HintRule::until("obj_hit4"));
  view(7, "main2", never);
  view(8, "main3", never);
  view(9, "main1", HintRule::fromUntil("Clue8_saw", "puzzlesolved4"));
  view(10, "main3", never);
  // The hint text for zoom11 is written by hand, unlike those built from codes. It counts taps
  // from position 1, so a 3 in kSwitches means two taps and a 2 means one; a new code needs new
  // text.
  view(11, "main1", HintRule::fromUntil("open3", "puzzlesolved5"));
  view(12, "main2", HintRule::fromUntil("obj_taken5", "puzzlesolved6"));
  view(13, "main3", never);
  view(14, "main2", HintRule::until(Condition::range("obj_hit", 15, 18)));
  // The range runs over five flags, obj_hit6 to obj_hit10, in line with the five coins in the hint
  // text.
  view(15, "main2", HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(16, "main2", never);
  view(17, "main3", HintRule::fromUntil("Clue16_saw", "puzzlesolved8"));
  view(18, "main1", never);
  view(19, "main3", HintRule::until("puzzlesolved9"));
  view(20, "main1", never);
  view(21, "main3", HintRule::fromUntil("obj_hit5", "puzzlesolved10"));
  view(22, "main3", HintRule::until(Condition::range("obj_hit", 11, 14)));
  view(23, "main2", HintRule::until("obj_hit19"));
  // The owners match the room lists above: 24 in main1, 25 and 26 in main2, 27 in main3.
  for (int n : {24, 25, 26, 27}) view(n, n == 24 ? "main1" : n == 27 ? "main3" : "main2", never);

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom2", "The Hammer from the drawer (zoom1) breaks this plaster."},
      {"zoom3", "The broken plaster in zoom2 shows the dials: " + spaced(codes::kWallDials) + "."},
      {"zoom4", "The Clue from the shelf in room 2 counts the presses: " + spaced(codes::kClockPresses, ", ") + "."},
      {"zoom6", "The Tool from the drawer in room 3 opens this box."},
      {"zoom9", "The card in room 3 (zoom8) gives " + spaced(codes::kFiveDials) + "."},
      {"zoom11", "The switches behind the cover in room 3: tap s1 to s5 twice, s6 to s9 once."},
      {"zoom12", "The Clue from the box in room 2 gives " + spaced(codes::kClueDials) + "."},
      {"zoom14", "Four small Wheels: on the wheel hook in room 1, the wheel shelf and the wheel crate here, the wheel box in room 3."},
      {"zoom15", "Five chess coins: the box on the winch, zoom6, zoom9, zoom12 and the wheel stand."},
      {"zoom17", "The card in room 2 (zoom16) gives " + spaced(codes::kChestDials) + "."},
      {"zoom19", "Swap neighbours until the top row is colour 1 and the bottom row colour 3, as the colour bands in room 1 show."},
      {"zoom21", "Lay Clue 4 on Clue 3 in its close-up: " + spaced(codes::kFourDials) + "."},
      {"zoom22", "Four Diamonds: the coin stand, the chest, the colour board and the four dials."},
      {"zoom23", "The Tool from the drawer in room 3 opens this box."},
  };
}

}  // namespace levels::level12
