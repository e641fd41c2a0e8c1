// Level 1's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level01/sections.h"

namespace levels::level01 {

using namespace kit::rules;

// Plain strings tie these tables to the flags in puzzles.cpp and scenes.cpp, so a renamed flag
// must change here too. The hints for views 10, 14 and 23 spell out numbers from codes.h and need
// the same care.
void addRules(engine::LevelSpec& s) {
  // A view goes with the flag that ends its use: the big lock, view 3, with its reward 9, but the
  // power switch, view 1, only with puzzlesolved2, since that lock needs the power. The last entry
  // is written out because zomhit1 is a highlight, not a view.
  s.hideRules["main1"] = {
      hideView(5, "obj_taken10"),  hideView(7, {"obj_taken17", "obj_taken23"}), hideView(3, "obj_taken9"),
      hideView(4, "puzzlesolved4"), hideView(26, "obj_taken13"), hideView(6, "obj_taken11"), hideView(2, "obj_taken1"),
      hideView(1, "puzzlesolved2"), {"obj_hit1", {"zomhit1"}},
  };
  // The pedestal and the picture, views 8 and 9, both serve the workbench, so both stay until
  // puzzlesolved12.
  s.hideRules["main2"] = {
      hideView(20, "obj_taken22"), hideView(8, "puzzlesolved12"), hideView(22, "puzzlesolved10"),
      hideView(28, "obj_taken14"), hideView(9, "puzzlesolved12"), hideView(27, "obj_taken2"),
      hideView(23, "obj_taken3"), hideView(18, "obj_taken15"),
  };
  s.hideRules["main3"] = {
      hideView(29, "obj_taken8"), hideView(10, "obj_taken4"), hideView(13, "puzzlesolved7"),
      hideView(16, "obj_taken21"), hideView(12, "obj_taken18"), hideView(14, "obj_taken19"), hideView(11, "obj_taken5"),
  };
  // The keypad gives no reward, so view 24 goes with its solved flag instead of an obj_taken flag.
  s.hideRules["main4"] = {
      hideView(19, "obj_taken16"), hideView(15, "obj_taken20"), hideView(24, "puzzlesolved11"),
      hideView(17, "puzzlesolved9"), hideView(21, "obj_taken7"),
  };

  const auto view = kit::viewRecords(s);
  // The views given any other rule are exactly those with a text in s.hints, so changing a rule to
  // or from this one means changing that list as well.
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  view(2, "main1", true, never);
  // The two flags repeat the lock's prerequisite and solved flag from puzzles.cpp; views 5, 10,
  // 15, 18 and 24 follow the same pattern.
  view(3, "main1", true, HintRule::fromUntil("puzzlesolved1", "puzzlesolved2"));
  view(4, "main1", true, never);
  view(5, "main1", true, HintRule::fromUntil("obj_taken6", "puzzlesolved3"));
  view(6, "main1", true, never);
  // Four flags, 16 to 19, matching the four bullets the hint names.
  view(7, "main1", true, HintRule::until(Condition::range("obj_hit", 16, 19)));
  view(8, "main2", true, HintRule::until("obj_hit2"));
  view(9, "main2", true, never);
  view(10, "main3", true, HintRule::fromUntil("obj_hit2", "puzzlesolved12"));
  view(11, "main3", true, HintRule::until("obj_hit3"));
  // The puzzles that offer a skip, in views 6, 12 and 16, go without a hint.
  view(12, "main3", false, never);
  view(13, "main3", true, never);
  // No starting flag, since the cabinet lock has no prerequisite.
  view(14, "main3", true, HintRule::until("puzzlesolved6"));
  view(15, "main4", true, HintRule::fromUntil("obj_hit5", "puzzlesolved7"));
  view(16, "main3", true, never);
  view(17, "main4", true, never);
  view(18, "main2", true, HintRule::fromUntil("Clue17_saw", "puzzlesolved9"));
  view(19, "main4", true, never);
  // Five flags here and five for view 21, as many as the coin sources each hint lists.
  view(20, "main2", true, HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(21, "main4", true, HintRule::until(Condition::range("obj_hit", 11, 15)));
  view(22, "main2", true, never);
  view(23, "main2", true, HintRule::until("puzzlesolved10"));
  view(24, "main4", true, HintRule::fromUntil("obj_taken3", "puzzlesolved11"));
  view(26, "main1", false, never);
  view(27, "main2", false, never);
  view(28, "main2", false, never);
  view(29, "main3", false, never);

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom3", "The power switch by the door must be on. Set the dials to the numbers on the note beside it."},
      {"zoom5", "The note from the dustbin shows the safe's four numbers."},
      {"zoom7", "The big lock, the safe and the small box each give a bullet; the fourth lies in the dustbin."},
      {"zoom8", "Drop the Object from the hall shelf onto the pedestal."},
      {"zoom10", "The hall picture shows the workbench code: 3 2 4."},
      {"zoom11", "Put the Object into the press as well."},
      {"zoom14", "Read the calendar on the workshop wall: 5, 9, 4, 12."},
      {"zoom15", "Lay the lens on the lamp note, then press its six numbers in order."},
      {"zoom18", "The code hangs on the wall of the exit hall."},
      {"zoom20", "Chess coins wait on the chess table, in the vase, in the exit hall's drawer, behind the wall lock and in the full gun case."},
      {"zoom21", "Coins come from the tray, the cabinet lock, the lamp panel, the compass board and the full chess board."},
      {"zoom23", "Order the tiles as the hall sketch shows: 1 2 3 / 4 9 5 / 6 7 8."},
      {"zoom24", "Use the access card, then type the number on the last note."},
  };
}

}  // namespace levels::level01
