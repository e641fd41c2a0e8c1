// Level 7's scene hide rules (with the way to the vault that shows once it is open), view records
// with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level07/codes.h"
#include "levels/level07/sections.h"

namespace levels::level07 {

using namespace kit::rules;

using levels::kit::hideView;

// Fills three tables that refer to one another by name: the hide rules of the rooms, the view
// records and the hint pages. A view that gives something up is mostly hidden by the taken flag of
// that thing, not by the solved flag, so a reward left lying can still be fetched.
void addRules(engine::LevelSpec& s) {
  s.hideRules["main1"] = {
      hideView(1, "obj_taken6"),  hideView(2, "puzzlesolved1"), hideView(3, "obj_taken5"),  hideView(5, "obj_taken2"),
      hideView(8, "obj_taken4"),  hideView(10, "obj_taken3"),   hideView(13, "obj_taken20"), hideView(22, "obj_taken1"),
      hideView(23, "obj_taken16"), hideView(24, "obj_taken17"),
      // The way back to the vault shows once its door has opened.
      {Condition::unless("obj_hit6"), {"main3"}},
  };
  // View 9 lists two flags because its cabinet holds two things, objects 12 and 19.
  s.hideRules["main2"] = {
      hideView(4, "obj_taken8"),  hideView(6, "obj_taken7"),  hideView(7, "obj_taken9"),  hideView(9, {"obj_taken12", "obj_taken19"}),
      hideView(11, "obj_hit6"),   hideView(15, "obj_taken21"), hideView(17, "obj_taken22"), hideView(18, "obj_taken23"),
      hideView(25, "obj_taken18"),
  };
  // Views 12, 14 and 16 only show clues, so they go by the solved flag of the puzzle they serve:
  // 14 shows the safe's numbers and is tied to `puzzlesolved6`.
  s.hideRules["main3"] = {
      hideView(12, "puzzlesolved5"), hideView(14, "puzzlesolved6"), hideView(16, "puzzlesolved7"),
      hideView(19, "obj_taken10"),   hideView(20, "obj_hit7"),      hideView(26, "obj_taken11"),
  };

  auto view = [&s](int n, const char* owner, HintRule hint) {
    // Views 7 and 26 get an empty seen flag; the others get one built from their number, so view
    // 14 has "Clue14_saw".
    const bool seen = n != 7 && n != 26;
    s.views["zoom" + std::to_string(n)] = {owner, seen ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
  const auto never = HintRule::never();
  for (int n : {1, 5, 22, 23, 24}) view(n, "main1", never);
  view(2, "main1", HintRule::until("obj_hit4"));
  view(3, "main1", HintRule::fromUntil("obj_hit4", "puzzlesolved1"));
  view(8, "main1", HintRule::fromUntil("obj_taken1", "puzzlesolved4"));
  // The range covers `obj_hit11` to `obj_hit14`, one flag for each of the plate's four holes. It
  // must follow the count and first number used by the socket group.
  view(10, "main1", HintRule::until(Condition::range("obj_hit", 11, 14)));
  view(13, "main1", HintRule::fromUntil("obj_taken11", "puzzlesolved5"));
  for (int n : {4, 9, 18, 21, 25}) view(n, "main2", never);
  view(6, "main2", HintRule::until("obj_hit5"));
  view(7, "main2", HintRule::fromUntil("obj_taken7", "puzzlesolved3"));
  view(11, "main2", HintRule::until("obj_hit6"));
  // The hint starts from the seen flag of view 14, where the safe's numbers are scratched, so that
  // record must keep its flag.
  view(15, "main2", HintRule::fromUntil("Clue14_saw", "puzzlesolved6"));
  view(17, "main2", HintRule::fromUntil("Clue16_saw", "puzzlesolved7"));
  for (int n : {12, 14, 16, 26}) view(n, "main3", never);
  view(19, "main3", HintRule::until(Condition::range("obj_hit", 15, 18)));
  view(20, "main3", HintRule::until("obj_hit7"));
  // The close-ups: only the two that take items offer a hint.
  for (const char* quiet : {"iner1", "iner2", "iner3", "iner6"}) s.views[quiet] = {"", "", never};
  s.views["iner4"] = {"", "", HintRule::until("obj_hit8")};
  // The rule waits for the second step's flag, so the hint still stands after the Brush has been
  // used and only the tape is left.
  s.views["iner5"] = {"", "", HintRule::until("obj_hit10")};

  // The keys here are the views whose rule above is not `never`; giving a view a rule means giving
  // it a page too. The dial codes are written out from the shared answers, but the other wording
  // is fixed text: "left, right, four times over" and "The first dial stays at 1" have to be
  // changed by hand with `kTwoButtons` and `kSafeLock`.
  s.hints = {
      {"zoom2", "Wipe the frame with the Cloth from the shelf."},
      {"zoom3", "Open the cover; the shelf's card gives " + spaced(codes::kCoverLock) + "."},
      {"zoom6", "Cut the straps with the Blade from the number board."},
      {"zoom7", "Carry the note from the strapped box: " + spaced(codes::kDrawerLock) + "."},
      {"zoom8", "Carry the note from the old crate: left, right, four times over."},
      {"zoom10", "Four Buttons: the hook, the floor, the bench and the cabinet."},
      {"zoom11", "Press on the Tape roll from the dusty print (a close-up of the cabinet's note)."},
      {"zoom13", "Carry the note from the vault's corner and tap each tile it names once."},
      {"zoom15", "The vault's scratches: " + spaced(codes::kSafeLock) + ". The first dial stays at 1."},
      {"zoom17", "The vault's painted bars give the order; a wrong press starts over."},
      {"zoom19", "Four Buttons: the tile grid, the safe, the colour buttons and the big board."},
      {"zoom20", "Cut the wire with the Cutterplier from the vault's button plate."},
      {"iner4", "Brush the powder with the Brush from the two buttons."},
      {"iner5", "First the Brush from the powder, then the Tape roll from the cellar's button plate."},
  };
}

}  // namespace levels::level07
