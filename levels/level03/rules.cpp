// Level 3's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/level03/codes.h"
#include "levels/level03/sections.h"
#include "levels/kit/kit.h"

namespace levels::level03 {

using namespace kit::rules;

// Fills the hide rules, view records and hint pages by name. The flags tested here are raised
// elsewhere: obj_hit by drops, obj_taken by pick-ups, puzzlesolved by puzzles, so their spelling
// must match those places.
void addRules(engine::LevelSpec& s) {
  // A view that holds something goes by its obj_taken flag, not by its solved or opened flag, or
  // the button would vanish with the thing still inside. The toolbox in zoom2 holds two pick-ups
  // and so names both.
  s.hideRules["main1"] = {
      hideView(2, {"obj_taken1", "obj_taken2"}), hideView(15, "obj_taken17"), hideView(7, "obj_taken3"),
      hideView(3, "obj_hit4"), hideView(17, "obj_taken18"), hideView(1, "obj_taken4"), hideView(5, "obj_taken5"),
      // The zoom3 close view, where the spanner opens the way, is done for good: from then on the
      // study's own button leads to main2.
      {Condition::unless("obj_hit4"), {"main2"}},
  };
  // Sketches and notes hold nothing to take, so they go once the puzzle they answer is solved:
  // zoom4 with the feeder board, zoom10 with the hall lock.
  s.hideRules["main2"] = {
      hideView(19, "obj_taken15"), hideView(4, "puzzlesolved1"), hideView(10, "puzzlesolved4"),
      hideView(11, "obj_taken6"), hideView(21, "puzzlesolved10"), hideView(8, "obj_hit10"),
      hideView(16, "puzzlesolved8"), hideView(26, "obj_taken8"), hideView(27, "obj_taken9"),
      {"obj_taken19", {"zomhit1"}},
  };
  s.hideRules["main3"] = {
      hideView(9, "obj_taken7"), hideView(14, "obj_taken10"), hideView(18, "puzzlesolved9"), hideView(6, "obj_taken11"),
  };
  // The mechanism's flash, zomhit2, stops when the Wheel is put on, before the three turns are
  // made.
  s.hideRules["main4"] = {
      hideView(13, "puzzlesolved6"), hideView(20, "obj_taken12"), hideView(12, "obj_taken16"),
      {"obj_hit2", {"zomhit2"}},
  };
  s.hideRules["main5"] = {
      hideView(22, "obj_taken20"), hideView(23, "obj_hit15"), hideView(24, "obj_hit16"),
  };

  const auto view = kit::viewRecords(s);
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  view(2, "main1", true, HintRule::until("obj_hit3"));
  view(3, "main1", true, HintRule::until("obj_hit4"));
  view(4, "main2", true, never);
  view(5, "main1", true, never);
  view(6, "main3", true, never);
  view(7, "main1", true, never);
  view(8, "main2", true, HintRule::until("obj_hit10"));
  // The hint waits for the stamp, because the lock refuses its numbers until obj_hit12 is set, and
  // ends when the lock is solved.
  view(9, "main3", true, HintRule::fromUntil("obj_hit12", "puzzlesolved3"));
  view(10, "main2", true, never);
  // Clue10_saw belongs to the note in zoom10: the hint with the numbers starts once the player has
  // seen their source. The rules for zoom17, zoom19 and zoom22 work the same way with their own
  // clue views.
  view(11, "main2", true, HintRule::fromUntil("Clue10_saw", "puzzlesolved4"));
  view(12, "main4", false, HintRule::fromUntil("obj_hit13", "puzzlesolved5"));
  view(13, "main4", true, never);
  view(14, "main3", true, never);
  // These numbers are on a carried Clue, not in a view, so the hint starts when pick-up 10 is
  // taken.
  view(15, "main1", true, HintRule::fromUntil("obj_taken10", "puzzlesolved7"));
  view(16, "main2", true, never);
  view(17, "main1", true, HintRule::fromUntil("Clue16_saw", "puzzlesolved8"));
  view(18, "main3", true, never);
  view(19, "main2", true, HintRule::fromUntil("Clue18_saw", "puzzlesolved9"));
  // The four rack places use obj_hit6 to obj_hit9, the same run as the Pistols' socket group (four
  // places from 6).
  view(20, "main4", true, HintRule::until(Condition::range("obj_hit", 6, 9)));
  view(21, "main2", true, never);
  view(22, "main5", true, HintRule::fromUntil("Clue21_saw", "puzzlesolved10"));
  view(23, "main5", true, HintRule::until("obj_hit15"));
  view(24, "main5", true, HintRule::until("obj_hit16"));
  view(25, "main4", true, never);
  view(26, "main2", false, never);
  view(27, "main2", false, never);
  // Two close-ups have a hint while their drop is still to come; the other three have none.
  s.views["iner1"] = {"main4", "", HintRule::until("obj_hit11")};
  s.views["iner2"] = {"main4", "", HintRule::until("obj_hit12")};

  using levels::kit::spaced;
  // The pages match the views whose hint rule above isn't never; giving another view a hint takes
  // both a rule and a page. Lock numbers are joined in from codes, so they follow a changed
  // answer.
  s.hints = {
      {"zoom2", "Cut the cord on the toolbox with the Knife from the workshop's hook."},
      {"zoom3", "Loosen the bolts of the panel with the Spanner from the toolbox: the way to the hall opens."},
      {"zoom8", "The Key from the Box (break the box with the Hammer) opens the grate: the passage to the study opens."},
      {"zoom9", "The stamped book's last page gives the four numbers: " + spaced(codes::kBookLock) + "."},
      {"zoom11", "The hall's note gives the five numbers: " + spaced(codes::kHallLock) + "."},
      {"zoom12", "Lay the second Clue on the first: it shows " + spaced(codes::kTableLock) + "."},
      {"zoom15", "The Clue from the hub board gives the five numbers: " + spaced(codes::kCabinetLock) + "."},
      {"zoom17", "Every piece passes through the centre: move 1 to the centre and on to the spare cell, and so on, "
                 "until 1 2 3 4 stand as the sketch in the hall shows."},
      {"zoom19", "Open the cover, then press each button in one go: " + spaced(codes::kPresses) +
                     " presses, as the chart in the study says."},
      {"zoom20", "Four Pistols: the star board, the cabinet lock, the table lock and the covered panel give one each."},
      {"zoom22", "The note in the hall gives the five numbers: " + spaced(codes::kChestLock) + "."},
      {"zoom23", "The Tool from the chest opens this door, and the level."},
      {"zoom24", "The Tool from the chest opens this door, and the level."},
      {"iner1", "Press the Stamp seal from the ring board into the pad: a second seal comes out."},
      {"iner2", "Open the book, press the inked Stamp seal on its page, then turn the page."},
  };
}

}  // namespace levels::level03
