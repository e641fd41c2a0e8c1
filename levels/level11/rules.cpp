// Level 11's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level11/codes.h"
#include "levels/level11/sections.h"

namespace levels::level11 {

using namespace kit::rules;

// Fills three tables: hide rules by room, view records by view number and hint pages by view name.
// Renumbering a view means changing all three, along with its button in scenes.cpp and its place
// in views.cpp.
void addRules(engine::LevelSpec& s) {
  // The three notes go together: with puzzlesolved7 and puzzlesolved8 set but not puzzlesolved9,
  // all of them stay, and so does the hint on zoom21.
  const Condition groupLocks = Condition::range("puzzlesolved", 7, 9);
  // A view that holds a pick-up is hidden by the taken flag. Hiding view 2 on puzzlesolved1
  // instead would shut the Key away from a player who left without it.
  s.hideRules["main1"] = {hideView(1, "obj_taken1"), hideView(2, "obj_taken2"), hideView(3, "obj_hit1"),
                          hideView(4, "obj_taken3"), hideView(8, "obj_hit3")};
  // Views 5 and 22 hold two things each, so both must be gone: with obj_taken4 set and obj_taken5
  // not, the drawer stays. The last entry hides the chain on the floor together with its
  // highlight.
  s.hideRules["main2"] = {hideView(5, Condition{"obj_taken4", "obj_taken5"}), hideView(18, groupLocks),
                          hideView(19, groupLocks), hideView(20, groupLocks),
                          hideView(22, Condition{"obj_taken6", "obj_taken18"}), {"obj_taken7", {"object7", "zom107"}}};
  // View 12 is only a sketch for the slide board, so it goes at puzzlesolved4, even while the
  // board's reward still waits in zoom13.
  s.hideRules["main3"] = {hideView(9, "obj_taken8"), hideView(11, "obj_taken15"), hideView(12, "puzzlesolved4"),
                          hideView(25, "obj_taken9")};
  // zoom24 stays until the machine's Button is taken too, so it can never be lost.
  s.hideRules["main4"] = {hideView(6, "puzzlesolved2"),  hideView(7, "puzzlesolved2"),  hideView(10, "puzzlesolved3"),
                          hideView(13, "obj_taken16"),   hideView(14, "puzzlesolved5"), hideView(16, "obj_taken10"),
                          hideView(24, Condition{"puzzlesolved10", "obj_taken20"})};
  s.hideRules["main5"] = {hideView(15, "obj_taken11"), hideView(17, "obj_taken17"), hideView(23, "obj_taken12"),
                          hideView(27, "obj_taken21")};
  // View 26 has no hide rule in any room: the cabinet must stay reachable for a level that is
  // resumed after its end panel.
  s.hideRules["main6"] = {hideView(21, "obj_taken19")};

  const auto view = kit::viewRecords(s);
  // A view with this rule has no page in s.hints, so giving it another rule calls for a page there
  // too.
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  // The start flag is the one the lock itself requires, so no hint shows for a lock that cannot be
  // opened yet. Views 11, 17, 26 and 27 pair their flags with their puzzles in the same way.
  view(2, "main1", true, HintRule::fromUntil("obj_taken1", "puzzlesolved1"));
  view(3, "main1", true, HintRule::until("obj_hit1"));
  view(4, "main1", true, HintRule::until("obj_hit2"));
  view(5, "main2", true, never);
  view(6, "main4", true, never);
  view(7, "main4", true, never);
  view(8, "main1", true, HintRule::until("obj_hit3"));
  view(9, "main3", true, HintRule::fromUntil("Clue6_saw", "puzzlesolved2"));
  view(10, "main4", true, HintRule::until("obj_hit4"));
  view(11, "main3", true, HintRule::fromUntil("obj_hit4", "puzzlesolved3"));
  view(12, "main3", true, never);
  view(13, "main4", true, never);
  view(14, "main4", true, never);
  view(15, "main5", true, HintRule::fromUntil("Clue14_saw", "puzzlesolved5"));
  view(16, "main4", true, HintRule::until("obj_hit5"));
  view(17, "main5", true, HintRule::fromUntil("obj_taken10", "puzzlesolved6"));
  view(18, "main2", true, never);
  view(19, "main2", true, never);
  view(20, "main2", true, never);
  view(21, "main6", true, HintRule::until(groupLocks));
  view(22, "main2", true, HintRule::until("obj_hit15"));
  view(23, "main5", true, never);
  view(24, "main4", true, never);
  // The range covers the board's three sockets: with obj_hit11 and obj_hit12 set, the hint still
  // shows until obj_hit13 is set as well.
  view(25, "main3", true, HintRule::until(Condition::range("obj_hit", 11, 13)));
  view(26, "main6", false, HintRule::fromUntil("obj_taken9", "puzzlesolved11"));
  view(27, "main5", false, HintRule::fromUntil("obj_hit22", "puzzlesolved10"));
  s.views["iner5"] = {"", "", HintRule::until("obj_hit19")};

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom2", "The Clue from the drawer shows the four dials: " + spaced(codes::kDoorLock) + "."},
      {"zoom3", "The Key from the four-dial lock opens this door."},
      {"zoom4", "Open the cover, then fit the third Cycle chain from the bicycle's chains."},
      {"zoom8", "The Key from the chain box opens this door."},
      {"zoom9", "The two notes in the fourth room give " + spaced(codes::kClothLock) + "."},
      {"zoom10", "Wipe the plate with the Cloth from the five-dial lock."},
      {"zoom11", "The wiped plate in the fourth room shows " + spaced(codes::kShelfLock) + "."},
      {"zoom15", "Press each button in one go: " + spaced(codes::kPresses, ", ") + " times, as the note shows."},
      {"zoom16", "The Key from the press panel opens the small safe."},
      {"zoom17", "The Clue from the small safe shows " + spaced(codes::kCaseLock) + "."},
      {"zoom21", "The three notes in the second room give each lock its numbers."},
      {"zoom22", "Break the crate open with the Hammer from the drawer."},
      {"zoom25", "Three Buttons: from the box of three locks, the machine and the tile grid."},
      {"zoom26", "The Book shows the cabinet's numbers: " + spaced(codes::kCabinetLock) + "."},
      {"zoom27", "Tap each marked tile once, as the machine's card shows."},
      {"iner5", "The Magnet from the crate pulls the last Cycle chain free."},
  };
}

}  // namespace levels::level11
