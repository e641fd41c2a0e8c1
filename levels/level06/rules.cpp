// Level 6's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level06/codes.h"
#include "levels/level06/sections.h"

namespace levels::level06 {

using namespace kit::rules;

// Fills three tables: what each room hides, one record per view, and the hint texts. A view's
// number has to agree across them and with the button and the place built by the other sections.
void addRules(engine::LevelSpec& s) {
  // Covers the rewards of the cover lock; it retires view 9 and also starts the hint of view 10.
  const Condition cards = Condition::range("obj_taken", 8, 11);
  // A view goes when it has nothing left to give, which can be later than when it is solved: view
  // 5 waits for obj_taken6, since hiding it on obj_hit7 would leave the Key inside. A view that
  // only holds a clue goes once its lock is won, as view 2 does on puzzlesolved1.
  s.hideRules["main1"] = {
      hideView(1, "obj_taken3"), hideView(2, "puzzlesolved1"), hideView(3, "obj_taken4"),
      hideView(4, {"obj_taken5", "obj_taken27"}), hideView(5, "obj_taken6"), hideView(6, "obj_taken7"),
      hideView(7, "obj_hit9"), hideView(29, "obj_taken26"), hideView(35, "obj_taken2"),
      // Once the door in zoom7 is open its view goes: the room shows the way to main2 itself.
      {Condition::unless("obj_hit9"), {"main2"}},
  };
  // The order lock has no reward to collect, so view 10 can go on the win itself. The sketch in
  // view 16 serves the tile box in main4 and goes when that is won.
  s.hideRules["main2"] = {
      hideView(9, cards), hideView(10, "puzzlesolved3"), hideView(13, {"obj_taken13", "obj_taken14"}),
      hideView(16, "puzzlesolved6"), hideView(19, "obj_taken25"), hideView(21, "obj_taken16"),
      {"obj_taken1", {"zom100"}},  // the Ladder itself never shows again once taken
  };
  // View 30 needs no rule here: its button sits inside the prop zm1, which hides it once
  // obj_taken17 is set.
  s.hideRules["main3"] = {
      hideView(11, "obj_taken12"), hideView(12, "puzzlesolved4"), hideView(18, "puzzlesolved7"),
      hideView(20, "obj_taken15"), hideView(22, "obj_taken18"), hideView(25, "obj_taken20"),
  };
  s.hideRules["main4"] = {
      hideView(14, "puzzlesolved5"), hideView(15, "obj_taken23"), hideView(17, "obj_taken24"),
      hideView(23, "puzzlesolved9"),
  };
  // The five buttons listed by name are the plain views, which have no highlight to hide along
  // with them.
  s.hideRules["main5"] = {
      hideView(24, "obj_taken19"), hideView(26, "obj_taken21"),
      {"puzzlesolved12", {"zoom27", "zoom31", "zoom32", "zoom33", "zoom34"}},
  };

  const auto view = kit::viewRecords(s);
  // A view given this rule shows no hint; replacing it with another rule calls for an entry in
  // s.hints as well.
  const auto never = HintRule::never();
  view(1, "main1", true, never);
  view(2, "main1", true, HintRule::until("obj_hit4"));
  // The hint text spells out the press counts, so it waits until the plaster is off (obj_hit4) and
  // ends with the win.
  view(3, "main1", true, HintRule::fromUntil("obj_hit4", "puzzlesolved1"));
  view(4, "main1", true, HintRule::until("obj_hit5"));
  view(5, "main1", true, HintRule::until("obj_hit7"));
  view(6, "main1", true, HintRule::until("obj_hit8"));
  view(7, "main1", false, HintRule::until("obj_hit9"));
  view(8, "main1", true, never);
  view(9, "main2", true, HintRule::fromUntil("obj_hit12", "puzzlesolved2"));
  view(10, "main2", true, HintRule::fromUntil(cards, "puzzlesolved3"));
  view(11, "main3", true, never);
  view(12, "main3", true, never);
  view(13, "main2", true, HintRule::fromUntil("Clue12_saw", "puzzlesolved4"));
  view(14, "main4", true, never);
  view(15, "main4", true, never);
  view(16, "main2", true, never);
  view(17, "main4", true, HintRule::fromUntil("Clue16_saw", "puzzlesolved6"));
  view(18, "main3", true, never);
  // Clue18_saw holds back the hint alone: buttonLock has no requirement, unlike tileGrid and
  // groupGrid, which ask for their Clue flags.
  view(19, "main2", true, HintRule::fromUntil("Clue18_saw", "puzzlesolved7"));
  // Five sockets starting at flag 15 end at 15 + 5 - 1 = 19, the range that the socket group in
  // the drop rules fills.
  view(20, "main3", true, HintRule::until(Condition::range("obj_hit", 15, 19)));
  view(21, "main2", true, never);
  view(22, "main3", true, HintRule::fromUntil("obj_hit11", "puzzlesolved8"));
  view(23, "main4", true, HintRule::fromUntil("obj_taken18", "puzzlesolved9"));
  view(24, "main5", true, never);
  view(25, "main3", true, HintRule::fromUntil("obj_taken19", "puzzlesolved11"));
  view(26, "main5", false, never);
  view(27, "main5", false, HintRule::fromUntil("obj_taken21", "puzzlesolved12"));
  view(29, "main1", false, never);
  view(30, "main3", false, never);
  for (int n = 31; n <= 34; ++n) view(n, "main5", false, never);
  view(35, "main1", false, HintRule::fromUntil("obj_taken7", "puzzlesolved14"));

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom2", "The Chisel from the drawer (zoom1) chips the plaster here."},
      {"zoom3", "Press each button in one go: " + spaced(codes::kPresses, ", ") + " presses, as the plaster showed."},
      {"zoom4", "Put the Object from the press panel in, then turn the lid three times."},
      {"zoom5", "The Magnet from the chest pulls the Key out."},
      {"zoom6", "The Key opens this box: a note is inside."},
      {"zoom7", "Use the Spoon from the four-dial lock on the door."},
      {"zoom9", "Lift the cover; the numbers stand on the wall behind the Ladder: " + spaced(codes::kCoverLock) + "."},
      {"zoom10", "With all four Cards press " + codes::kOrderFaces[0] + ", " + codes::kOrderFaces[1] + ", " +
                     codes::kOrderFaces[2] + ", " + codes::kOrderFaces[3] + "."},
      {"zoom13", "Tap each of the top twelve tiles once, as the sketch in the third room shows."},
      {"zoom17", "Lift the lid and tap the groups in turn, as the sketch in the second room numbers them."},
      {"zoom19", "Lift the cover; the numbers are on the third room's wall: " + spaced(codes::kButtonLock) + "."},
      {"zoom20", "Five Buttons: the chest, the shelf, the small cover, the colour grid and the tile box give one each."},
      {"zoom22", "Join the two notes in a close-up, then set " + spaced(codes::kTwoDials) + "."},
      {"zoom23", "The Access card opens the reader; the note from the two-dial lock gives " +
                     spaced(codes::kCardReader) + "."},
      {"zoom25", "The note from the peg board gives " + spaced(codes::kBagLock) + "."},
      {"zoom27", "The note from the last drawer gives " + spaced(codes::kExitKeypad) + "."},
      {"zoom35", "The note behind the key box gives " + spaced(codes::kFourDials) + "."},
  };
}

}  // namespace levels::level06
