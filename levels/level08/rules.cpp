// Level 8's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level08/codes.h"
#include "levels/level08/sections.h"

namespace levels::level08 {

using namespace kit::rules;

// Fills the spec in turn with what each room hides, the views with their room and hint rule, and
// the hint texts. Flags are plain strings, so a name here must match the one the puzzles and
// scenes use.
void addRules(engine::LevelSpec& s) {
  // Clue views go when the lock they serve is solved, while lock views with a reward go when it is
  // taken, so a solved lock stays reachable until then: view 9 waits for obj_taken15, the lamp
  // lock's reward. Views 1 and 2 cross over: the poster serves puzzlesolved3 and the sketch
  // puzzlesolved2.
  s.hideRules["main1"] = {
      hideView(3, "puzzlesolved1"), hideView(5, {"obj_taken10", "obj_taken11"}), hideView(9, "obj_taken15"),
      hideView(1, "puzzlesolved3"), hideView(2, "puzzlesolved2"), hideView(4, {"obj_taken1", "obj_taken12"}),
      hideView(16, "puzzlesolved9"),
      // The stand's flash goes with its first statue.
      {"obj_hit1", {"zomhit1"}}, {"obj_hit2", {"zomhit1"}},
  };
  // View 8 has no reward to wait for, so its button goes on the win itself, by the same flag that
  // lets the room's copy of the panel appear.
  s.hideRules["main2"] = {
      // The light takes no taps; the solved light panel stands in the room once the lock is open.
      {{}, {"light"}, true},
      {Condition::unless("puzzlesolved4"), {"puzzlesolved4"}},
      hideView(6, "obj_taken13"), hideView(13, "obj_taken17"), hideView(19, "obj_taken2"), hideView(8, "puzzlesolved4"),
      hideView(7, "obj_taken14"),
  };
  s.hideRules["main3"] = {
      hideView(12, "puzzlesolved7"), hideView(14, "obj_taken18"), hideView(10, "puzzlesolved6"),
      hideView(11, "obj_taken16"), hideView(18, {"obj_taken21", "obj_taken22"}), hideView(15, "obj_taken19"),
  };
  // The flag that retires view 24, obj_hit13, is also the exit clip's trigger, so both follow one
  // event.
  s.hideRules["main4"] = {
      hideView(21, "puzzlesolved12"), hideView(17, "obj_taken20"), hideView(22, "obj_taken4"),
      hideView(20, "obj_taken3"), hideView(23, {"obj_taken6", "obj_taken7", "obj_taken8", "obj_taken9"}),
      hideView(24, "obj_hit13"),
      // The clue on the floor, once taken, shows no more.
      {"obj_taken5", {"object5", "zom105"}},
  };

  const auto view = kit::viewRecords(s);
  // Used for the views with no entry in s.hints; giving one of them a real rule calls for a zoomN
  // text there as well.
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  view(2, "main1", true, never);
  view(3, "main1", true, never);
  // The hint text for this view spells out the counts in kPresses, so the two must change
  // together.
  view(4, "main1", true, HintRule::fromUntil("Clue3_saw", "puzzlesolved1"));
  view(5, "main1", true, never);
  view(6, "main2", true, HintRule::fromUntil("obj_taken1", "puzzlesolved2"));
  view(7, "main2", false, HintRule::fromUntil("obj_taken1", "puzzlesolved3"));
  // No starting flag: the panel's puzzle lists no item it needs, so the hint does not wait for
  // one.
  view(8, "main2", true, HintRule::until("puzzlesolved4"));
  // The starting flag is the one the hall's switch sets and the lamp lock itself requires.
  view(9, "main1", true, HintRule::fromUntil("open5", "puzzlesolved5"));
  view(10, "main3", true, never);
  view(11, "main3", true, HintRule::fromUntil("Clue10_saw", "puzzlesolved6"));
  view(12, "main3", true, never);
  view(13, "main2", true, HintRule::fromUntil("Clue12_saw", "puzzlesolved7"));
  view(14, "main3", true, never);
  // The range covers obj_hit3 to obj_hit7, five flags for the five stars the hint counts; view 19
  // does the same for its five buttons with 8 to 12.
  view(15, "main3", true, HintRule::until(Condition::range("obj_hit", 3, 7)));
  view(16, "main1", true, never);
  view(17, "main4", true, HintRule::fromUntil("Clue16_saw", "puzzlesolved9"));
  view(18, "main3", true, HintRule::fromUntil("obj_taken5", "puzzlesolved10"));
  view(19, "main2", true, HintRule::until(Condition::range("obj_hit", 8, 12)));
  view(20, "main4", true, HintRule::fromUntil("obj_taken2", "puzzlesolved11"));
  view(21, "main4", true, never);
  view(22, "main4", true, HintRule::fromUntil("Clue21_saw", "puzzlesolved12"));
  view(23, "main4", true, never);
  view(24, "main4", true, HintRule::until("obj_hit13"));

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom4", "Each button in one go: 5, 5, 5, 4 and 6 presses, as the note on the shelf says."},
      {"zoom6", "Carry the note from the button panel; the sketch in the first room gives " +
                    spaced(codes::kCoveredLeft, " ") + "."},
      {"zoom7", "Carry the note from the button panel; the first room's poster gives " + spaced(codes::kCoveredRight, " ") +
                    "."},
      {"zoom8", "The note from the button panel holds the panel's numbers: " + spaced(codes::kLightPanel, " ") + "."},
      {"zoom9", "The lamp in the hall lights the numbers on its wall: " + spaced(codes::kLampLock, " ") + "."},
      {"zoom11", "The drawing in this room gives the four numbers: " + spaced(codes::kCabinet, " ") + "."},
      {"zoom13", "Press the animals in the order of the list in the study: Owl first, Ram last."},
      {"zoom15", "Five Stars: the button panel, the two covered locks, the lamp lock and the cabinet give one each."},
      {"zoom17", "The slip in the first room gives the five numbers: " + spaced(codes::kChest, " ") + "."},
      {"zoom18", "Carry the note from the last room's floor: " + spaced(codes::kBoxLock, " ") + "."},
      {"zoom19", "Five Buttons: the star board, the picture board, the animal panel, the chest and the box lock."},
      {"zoom20", "Carry the note from the button board: " + spaced(codes::kButtonSafe, " ") + "."},
      {"zoom22", "The card on this room's wall gives the three numbers: " + spaced(codes::kSmallSafe, " ") + "."},
      {"zoom24", "Four keys fit the hole, but only one turns: try them one by one."},
  };
}

}  // namespace levels::level08
