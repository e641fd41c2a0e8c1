// Level 4's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/level04/codes.h"
#include "levels/level04/sections.h"
#include "levels/kit/kit.h"

namespace levels::level04 {

using namespace kit::rules;

// Fills three tables that have to agree: hide rules keyed by scene, and views and hints keyed by
// view name. Each view whose rule is not never has a text in s.hints under the same key, so a view
// given a new hint rule needs a text there too.
void addRules(engine::LevelSpec& s) {
  // A rule with several flags needs them all: view 2 stays until both obj_taken1 and obj_taken2
  // are set, so neither item can be shut away by taking the other.
  s.hideRules["main1"] = {
      hideView(2, {"obj_taken1", "obj_taken2"}), hideView(6, "puzzlesolved1"), hideView(5, "puzzlesolved10"),
      hideView(3, "obj_taken3"), hideView(4, {"obj_taken4", "obj_taken5"}), hideView(29, "obj_taken19"),
      hideView(1, "obj_taken6"),
  };
  // The last entry names the clip zomhit4 directly, where the others go through hideView with a
  // view number.
  s.hideRules["main2"] = {
      hideView(12, "puzzlesolved5"), hideView(30, "obj_taken20"), hideView(7, "obj_taken7"), hideView(8, "obj_taken8"),
      {"obj_hit4", {"zomhit4"}},
  };
  // Some flags retire places in two scenes. Here puzzlesolved8 hides view 19 and obj_taken12 hides
  // view 24, while in main4 the same flags hide views 20 and 25.
  s.hideRules["main3"] = {
      hideView(11, "obj_taken9"), hideView(16, "obj_hit16"), hideView(15, "obj_taken10"), hideView(31, "obj_taken21"),
      hideView(19, "puzzlesolved8"), hideView(13, "obj_taken22"), hideView(14, "obj_taken23"),
      hideView(10, "obj_taken11"), hideView(24, "obj_taken12"),
  };
  s.hideRules["main4"] = {
      hideView(21, "obj_taken15"), hideView(26, "open15"), hideView(18, "obj_taken17"), hideView(25, "obj_taken12"),
      hideView(22, "obj_taken18"),
      // The chest's doll lies in its view: the view goes once it is solved and the doll taken.
      hideView(23, {"puzzlesolved9", "obj_taken18"}), hideView(20, "puzzlesolved8"), hideView(17, "obj_taken16"),
  };

  // Views 1 to 25 get a seen flag and later ones an empty name: 24 gives Clue24_saw, 26 gives
  // none. Hint rules below and the doll stand depend on these names, so a view whose flag is
  // tested must stay within the limit. The hint comes by value, so moving it leaves the caller's
  // rule intact.
  auto view = [&s](int n, const char* owner, HintRule hint) {
    s.views["zoom" + std::to_string(n)] = {owner, n <= 25 ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
  const auto never = HintRule::never();
  view(1, "main1", never);
  view(2, "main1", HintRule::until("obj_hit1"));
  view(3, "main1", never);
  // Both latches have to be open before the hint stops, matching the two steps its text describes.
  view(4, "main1", HintRule::until(Condition({"obj_hit3", "obj_hit2"})));
  view(5, "main1", never);
  view(6, "main1", HintRule::fromUntil("obj_taken4", "puzzlesolved1"));
  view(7, "main2", HintRule::fromUntil("obj_taken2", "puzzlesolved2"));
  view(8, "main2", HintRule::fromUntil("obj_taken7", "puzzlesolved3"));
  view(9, "main2", HintRule::fromUntil("obj_hit12", "puzzlesolved3"));
  view(10, "main3", never);
  view(11, "main3", HintRule::fromUntil("obj_taken14", "puzzlesolved4"));
  view(12, "main2", never);
  // The hint starts only once view 12 has been seen, so its text does not give the safe's numbers
  // to a player who has yet to find the poster.
  view(13, "main3", HintRule::fromUntil("Clue12_saw", "puzzlesolved5"));
  view(14, "main3", HintRule::until("obj_hit15"));
  // The range covers obj_hit6 to obj_hit10, one flag for each of the five Buttons the hint lists.
  view(15, "main3", HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(16, "main3", HintRule::until("obj_hit16"));
  view(17, "main4", never);
  view(18, "main4", never);
  view(19, "main3", never);
  view(20, "main4", never);
  view(21, "main4", HintRule::fromUntil("Clue20_saw", "puzzlesolved8"));
  view(22, "main4", never);
  // Like views 13 and 21, this one waits for the seen flag of its clue view, here 22, and ends
  // with its own puzzle's solved flag.
  view(23, "main4", HintRule::fromUntil("Clue22_saw", "puzzlesolved9"));
  view(24, "main3", never);
  // Clue24_saw is also the flag the stand needs to open, so the hint cannot give the order while
  // the right order would still leave the stand shut.
  view(25, "main4", HintRule::fromUntil("Clue24_saw", "obj_taken12"));
  view(26, "main4", HintRule::until("obj_hit17"));
  view(27, "main1", never);
  view(28, "main2", never);
  view(29, "main1", never);
  view(30, "main2", never);
  view(31, "main3", never);
  // The inner views that carry a hint rule: the Ball's lid lock and the Bottle's crate.
  s.views["iner2"] = {"", "", HintRule::fromUntil("Clue5_saw", "puzzlesolved10")};
  // Inner views are written straight into the table because view() would prefix the key with zoom.
  // They have no owner scene and no seen flag, so no rule can wait for one of them to be seen.
  s.views["iner5"] = {"", "", HintRule::until("obj_hit5")};

  using kit::spaced;
  // One short hint for each place whose hint rule can show the hint button.
  s.hints = {
      {"zoom2", "Cut the cord with the Blade from the desk drawer."},
      {"zoom4", "The Tool opens the left latch; the Key from the Ball's lid opens the right one."},
      {"zoom6", "The Book's page gives the tiles: " + codes::faces(codes::kTileFaces, codes::kTiles) +
                    ". Never tap a tile past its symbol."},
      {"zoom7", "Carry the note from the corded box and press 1 to 9 in order; 10 starts again."},
      {"zoom8", "The note from the button box gives the five numbers: " + spaced(codes::kCabinet) + "."},
      {"zoom9", "Swap the tiles of the board in the playroom until they read 1 to 16."},
      {"zoom11", "With the note from the Bottle in your pocket, step the gauges to " + spaced(codes::kGauges) + "."},
      {"zoom13", "The numbers on the workshop's poster: " + spaced(codes::kSafe) + "."},
      {"zoom14", "Break the glass with the Hammer."},
      {"zoom15", "Five Buttons: on the study's desk top, in the workshop's toolbox, on the office "
                 "windowsill, in the safe and behind the glass."},
      {"zoom16", "Slide the Access Card from the button panel into the reader."},
      {"zoom21", "Press the colours of the two notes in turn: " + codes::faces(codes::kButtonFaces, codes::kButtons) + "."},
      {"zoom23", "The tally by the chest gives " + spaced(codes::kChest) + "."},
      {"zoom25", "Left to right: " + codes::faces(codes::kDollFaces, codes::kDollOrder) +
                     ". Tap a doll to take it back."},
      {"zoom26", "Put the Wheel from the doll stand on the axle, then turn it five times."},
      {"iner2", "Lift the lid; the picture in the study gives " + spaced(codes::kLid) + "."},
      {"iner5", "Force the Bottle's cap with the Crowbar."},
  };
}

}  // namespace levels::level04
