// Level 2's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level02/sections.h"

namespace levels::level02 {

using namespace kit::rules;

// Fills three tables that have to agree: hideRules by scene, the view records, and the hints by
// view name. A view that holds a clue goes when the puzzle it serves is solved, while a view that
// holds a puzzle waits for the taken flag of its reward. So view 2 goes on `puzzlesolved2`, but
// view 3 stays until `obj_taken18`, or the reward would be left behind a button that is gone. The
// answers in the hint texts are typed in, so a change in codes.h must be repeated there.
void addRules(engine::LevelSpec& s) {
  // Where a rule lists several flags, all of them must be set: view 5 stays while either
  // `obj_taken1` or `obj_taken13` is missing. The bare pair at the end hides a named clip of the
  // scene instead of a view's button.
  s.hideRules["main1"] = {
      hideView(2, "puzzlesolved2"), hideView(31, "obj_taken15"), hideView(1, "obj_taken16"), hideView(3, "obj_taken18"),
      hideView(5, {"obj_taken1", "obj_taken13"}), hideView(4, {"obj_taken17", "obj_taken19"}),
      {"obj_hit1", {"zomhit1"}},
  };
  // `open8` works both ways here: the moment it is set, the button of view 29 goes and the way to
  // main6 appears.
  s.hideRules["main2"] = {
      hideView(22, "puzzlesolved15"), hideView(12, "obj_taken22"), hideView(29, "open8"), hideView(8, "puzzlesolved6"),
      hideView(20, {"obj_taken2", "obj_taken4"}), hideView(32, "obj_taken3"), hideView(17, "puzzlesolved12"),
      // The way to the vault stays once the gate's view is done: its scene button shows from then.
      {Condition::unless("open8"), {"main6"}},
  };
  s.hideRules["main3"] = {
      hideView(9, "obj_taken20"), hideView(7, "obj_taken8"), hideView(25, "obj_taken27"), hideView(16, "obj_taken23"),
  };
  s.hideRules["main4"] = {
      hideView(26, "puzzlesolved17"), hideView(13, "puzzlesolved9"), hideView(18, "obj_taken24"),
      hideView(10, "obj_taken21"), hideView(6, "puzzlesolved3"),
  };
  s.hideRules["main5"] = {
      hideView(11, "obj_taken9"), hideView(33, "obj_taken5"), hideView(15, "puzzlesolved10"),
      hideView(19, {"obj_taken6", "obj_taken10"}), hideView(34, "obj_taken11"),
  };
  s.hideRules["main6"] = {
      {"obj_hit2", {"zomhit2"}}, hideView(21, "obj_taken25"), hideView(14, "obj_taken7"), hideView(27, "obj_taken28"),
      hideView(28, "obj_taken14"), hideView(24, "puzzlesolved16"), hideView(23, "obj_taken26"),
  };

  // The scene named in a record is the one whose hide list above holds that view, so moving a view
  // means changing both. A rule made with until() offers the hint from the start; fromUntil()
  // holds it back until its first condition is met, so view 3 gives no hint before its clue in
  // view 2 has been seen.
  const auto view = kit::viewRecords(s);
  const auto never = HintRule::never();
  view(1, "main1", true, HintRule::until("puzzlesolved1"));
  view(2, "main1", true, never);
  view(3, "main1", true, HintRule::fromUntil("Clue2_saw", "puzzlesolved2"));
  view(4, "main1", true, never);
  // The range covers `obj_hit6` to `obj_hit10`, one flag for each of the five sockets, and the
  // hint lasts until the last is filled. Views 19 and 28 do the same with 11 to 15 and 16 to 19.
  view(5, "main1", true, HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(6, "main4", true, never);
  // Both flags are needed, the note and the clue. The note's flag is also what sunMoonBox tests at
  // the first press, so the hint does not come before the box can be opened.
  view(7, "main3", true, HintRule::fromUntil(Condition({"obj_taken3", "Clue6_saw"}), "puzzlesolved3"));
  view(8, "main2", true, never);
  view(9, "main3", true, HintRule::fromUntil("obj_taken8", "puzzlesolved6"));
  // The number slider offers a skip of its own and takes no hint, so it has no entry in s.hints.
  view(10, "main4", true, never);
  view(11, "main5", true, never);
  view(12, "main2", false, HintRule::until("puzzlesolved8"));
  view(13, "main4", true, HintRule::until("obj_hit4"));
  view(14, "main6", true, HintRule::fromUntil("obj_hit4", "puzzlesolved9"));
  view(15, "main5", true, never);
  view(16, "main3", true, HintRule::fromUntil("Clue15_saw", "puzzlesolved10"));
  view(17, "main2", true, never);
  view(18, "main4", true, HintRule::fromUntil("Clue17_saw", "puzzlesolved12"));
  view(19, "main5", true, HintRule::until(Condition::range("obj_hit", 11, 15)));
  view(20, "main2", true, HintRule::fromUntil("obj_taken10", "puzzlesolved13"));
  view(21, "main6", true, never);
  view(22, "main2", true, HintRule::fromUntil("Clue21_saw", "puzzlesolved9"));
  view(23, "main6", true, HintRule::fromUntil("Clue22_saw", "puzzlesolved15"));
  view(24, "main6", true, never);
  view(25, "main3", true, HintRule::fromUntil("Clue24_saw", "puzzlesolved16"));
  view(26, "main4", true, never);
  view(27, "main6", false, HintRule::fromUntil("Clue26_saw", "puzzlesolved17"));
  view(28, "main6", false, HintRule::until(Condition::range("obj_hit", 16, 19)));
  view(29, "main2", false, HintRule::until("open8"));
  // The numbers jump from 29 to 31. Views with `never` have no text below; changing one to another
  // rule calls for a new entry under its zoom name.
  view(31, "main1", false, never);
  view(32, "main2", false, never);
  view(33, "main5", false, never);
  view(34, "main5", false, never);

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom1", "The four numbers are scratched on the cellar wall: 6 5 4 9."},
      {"zoom3", "Swap neighbours until the corners read 1 2 3 4, clockwise from the top left, as the sketch shows."},
      {"zoom5", "Five Objects, one in each socket: two in the chest, one on the shelf, one behind the small lock, one from the ring of tiles."},
      {"zoom7", "With the note in your pocket press Sun, Moon, Moon, Moon, Sun, Sun (the carving in the library)."},
      {"zoom9", "Carry the note from the sun-and-moon box and spell PLANE, PLANE, then PLAN."},
      {"zoom12", "Swap neighbours until the tiles read 1 to 6."},
      {"zoom13", "Pour the Liquid from the bottle's close-up into the basin, then wipe it with the Cloth."},
      {"zoom14", "The wiped basin in the library shows the six numbers: 8 10 4 11 7 6."},
      {"zoom16", "The drawing in the kitchen gives the desk's five numbers: 3 6 4 2 5."},
      {"zoom18", "Each button in one go: 4, 6, 3, 7 and 5 presses, as the hall's chart says."},
      {"zoom19", "Five chess pieces: the letter board, the number slider, the row of tiles, the desk and the button panel give one each."},
      {"zoom20", "With the colour note in your pocket press Red, Blue, Green, Yellow, White, Red."},
      {"zoom22", "These five numbers open the dial lock in the vault."},
      {"zoom23", "The hall's tally gives the five numbers: 5 2 3 4 6."},
      {"zoom25", "The vault's bookmark gives the three numbers: 3 9 9."},
      {"zoom27", "The library's arrows: Left Left Right Left Right Left Right Right Left."},
      {"zoom28", "Four handcuffs: the button frame, the vault lock, the book lock and the two-way box give one each."},
      {"zoom29", "The Key first, then the Wheel from the colour box; then turn the handle three times."},
  };
}

}  // namespace levels::level02
