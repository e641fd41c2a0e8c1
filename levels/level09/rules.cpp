// Level 9's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level09/codes.h"
#include "levels/level09/sections.h"

namespace levels::level09 {

using namespace kit::rules;

// Ties each view to the flags that retire it from its room and to the span in which its hint may
// show. View numbers and scene names must match the rooms in scenes.cpp and the zoomN places in
// views.cpp.
void addRules(engine::LevelSpec& s) {
  // The four sockets of zm11 in zoom17; the range includes both ends, so all of obj_hit11, 12, 13
  // and 14 count.
  const Condition fourBirds = Condition::range("obj_hit", 11, 14);
  // A view that gives a pick-up goes once that pick-up is taken, a sketch once the puzzle it
  // answers is solved: view 13 waits for puzzlesolved6, the tile grid in the next room.
  s.hideRules["main1"] = {hideView(1, "puzzlesolved1"), hideView(2, "obj_taken5"),     hideView(3, "obj_taken1"),
                          hideView(4, "obj_taken3"),    hideView(5, "obj_taken2"),     hideView(7, "obj_taken4"),
                          hideView(13, "puzzlesolved6"), hideView(26, "obj_taken12")};
  // The device and the power switch yield no pick-up, so both wait for open1, which the switch
  // sets and which itself needs the Battery in place.
  s.hideRules["main2"] = {hideView(6, "puzzlesolved3"), hideView(9, "obj_taken6"),   hideView(10, "open1"),
                          hideView(11, "open1"),        hideView(12, "obj_taken17"), hideView(14, "obj_taken18"),
                          hideView(27, "obj_taken8"),   hideView(31, "obj_taken13")};
  s.hideRules["main3"] = {hideView(15, "obj_taken19"), hideView(16, "obj_taken20"),    hideView(17, fourBirds),
                          hideView(20, "obj_taken21"), hideView(22, "puzzlesolved11"), hideView(28, "obj_taken9"),
                          hideView(32, "obj_taken14")};
  // View 24 waits for obj_taken22, not for its fifth Button: the Diamond lies inside the button
  // box and would be out of reach if the view went as soon as the box opened.
  s.hideRules["main4"] = {hideView(18, "puzzlesolved9"), hideView(19, "obj_taken7"),  hideView(21, "obj_taken16"),
                          hideView(23, "obj_taken15"),   hideView(24, "obj_taken22"), hideView(29, "obj_taken10"),
                          hideView(30, "obj_taken11")};

  const auto view = kit::viewRecords(s);
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  view(2, "main1", true, never);
  view(3, "main1", true, HintRule::until("obj_hit1"));
  view(4, "main1", true, HintRule::until("obj_hit2"));
  // The hint spells out the gauge notches, so it waits until the Clue has been picked up in zoom4
  // and ends when the gauges are solved.
  view(5, "main1", true, HintRule::fromUntil("obj_taken3", "puzzlesolved2"));
  view(6, "main2", true, never);
  // The counts stand on the note in view 6, so the hint stays back until that note has been seen.
  view(7, "main1", true, HintRule::fromUntil("Clue6_saw", "puzzlesolved3"));
  view(9, "main2", true, never);
  view(10, "main2", true, HintRule::until("obj_hit5"));
  view(11, "main2", true, never);
  view(12, "main2", false, HintRule::until("puzzlesolved5"));
  view(13, "main1", true, never);
  view(14, "main2", true, HintRule::fromUntil("Clue13_saw", "puzzlesolved6"));
  view(15, "main3", true, never);
  view(16, "main3", true, never);
  view(17, "main3", true, never);
  view(18, "main4", true, never);
  // Flags 17 to 19 are the three pieces on the torn note; the hint names both dials, so it needs
  // the whole note first.
  view(19, "main4", true, HintRule::fromUntil(Condition::range("obj_hit", 17, 19), "puzzlesolved9"));
  view(20, "main3", true, never);
  view(21, "main4", true, never);
  view(22, "main3", true, never);
  view(23, "main4", true, HintRule::fromUntil("Clue22_saw", "puzzlesolved11"));
  // Ends when all five Button sockets, obj_hit6 to obj_hit10, are filled.
  view(24, "main4", true, HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(26, "main1", false, never);
  view(27, "main2", false, never);
  view(28, "main3", false, never);
  view(29, "main4", false, never);
  view(30, "main4", false, never);
  view(31, "main2", false, never);
  view(32, "main3", false, never);

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom3", "The Cutter plier from the slide board in zoom2 cuts the cage open: a Key lies inside."},
      {"zoom4", "The Key from the cage in zoom3 opens the box: a Clue lies inside."},
      {"zoom5", "The Clue from the box gives each gauge its notch: " + spaced(codes::kGaugeTargets) +
                    ". Tap a button once a notch and wait."},
      {"zoom7", "Press each button in one go, as the note in the second room says: " + spaced(codes::kPresses, ", ") +
                    " times."},
      {"zoom10", "Open it with the Tool from the track board, then fit the Battery from the four buttons in the first room."},
      {"zoom12", "Walk each token to the node of its number, one step a tap; the next comes once it is home."},
      {"zoom14", "Light each tile marked on the sketch in the first room once; any other tap starts over."},
      {"zoom19", "The sketch here gives the first dial, the assembled note the second: " +
                     spaced(codes::kNoteDials) + "."},
      {"zoom23", "The note in the third room gives the five dials: " + spaced(codes::kFiveDials) + "."},
      {"zoom24", "Five Buttons: the shelf in the first room, the window sill in the second, the basket in the third, the five dials and the box in this room."},
  };
}

}  // namespace levels::level09
