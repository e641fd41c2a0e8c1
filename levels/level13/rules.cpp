// Level 13's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"
#include "levels/level13/sections.h"

namespace levels::level13 {

using namespace kit::rules;

namespace {

// Ties an object to its own flag by number: taken(5) pairs the flag obj_taken5 with the clip name
// object5, so both names must keep the same number.
HideRule taken(int object) {
  return {"obj_taken" + std::to_string(object), {"object" + std::to_string(object)}};
}

}  // namespace

// Fills three tables of the level: what each room hides, which room owns each view and when its
// hint shows, and the hint texts. They are joined by view number and flag name only, so a
// renumbered view or renamed flag must be changed in all three and in the puzzles.
void addRules(engine::LevelSpec& s) {
  auto& h = s.hideRules;
  // A view whose puzzle pays out an object hides on that object's obj_taken flag, not on the
  // solved flag, so the player can still come back for a reward left behind. View 1 is solved with
  // puzzlesolved1 but goes with obj_taken6.
  h["main1"] = {taken(1), taken(2), taken(3), taken(4), taken(5),
                hideView(1, "obj_taken6"), hideView(2, "obj_taken8"), hideView(3, "obj_taken7")};
  // The two keypads, views 5 and 6, pay out no object, so their solved flags hide them.
  h["main2"] = {hideView(4, "obj_taken10"), hideView(5, "puzzlesolved5"), hideView(6, "puzzlesolved6"),
                hideView(11, "obj_taken9")};
  // View 7 waits for puzzlesolved8, the lamp panel's flag, not for its own puzzlesolved7. View 13
  // likewise stays until the dials that use its card are solved.
  h["main3"] = {taken(30), taken(40), hideView(7, "puzzlesolved8"), hideView(13, "puzzlesolved11"),
                hideView(27, "obj_taken12"), hideView(33, "obj_taken11")};
  h["main4"] = {hideView(9, "puzzlesolved9"),   hideView(10, "obj_taken14"), hideView(12, "obj_taken28"),
                hideView(16, "puzzlesolved12"), hideView(18, "obj_taken15"), hideView(26, "obj_taken13"),
                hideView(34, "puzzlesolved21")};
  h["main5"] = {hideView(8, "obj_taken27"),    hideView(14, "obj_taken29"), hideView(20, "obj_taken31"),
                hideView(21, "obj_taken16"),   hideView(30, "puzzlesolved19"), hideView(31, "obj_taken17"),
                hideView(37, "puzzlesolved22")};
  h["main6"] = {hideView(17, "obj_taken18"), hideView(22, "obj_taken19"), hideView(23, "obj_taken32"),
                hideView(25, "puzzlesolved16"), hideView(29, "obj_taken37")};
  // View 35 names two flags because its dials pay out two objects, 21 and 35.
  h["main7"] = {taken(34), taken(39), hideView(19, "puzzlesolved13"), hideView(24, "obj_taken33"),
                hideView(28, "obj_taken38"), hideView(32, "obj_taken36"), hideView(35, {"obj_taken21", "obj_taken35"}),
                hideView(36, "obj_taken20")};
  // View 39 has no object to take, so the flag that ends its hint also hides it.
  h["main8"] = {taken(23), hideView(38, "obj_taken22"), hideView(39, "obj_hit24")};

  // Each call stores the record under "zoom" plus the number, so a repeated number replaces the
  // earlier record. The owner must be the room whose hide list above names the view. Number 15 is
  // not used.
  auto view = [&s](int n, const char* owner, HintRule hint, const char* seen = "") {
    s.views["zoom" + std::to_string(n)] = {owner, seen, std::move(hint)};
  };
  // For views that show no hint, such as the clue cards and the puzzles that offer a skip; they
  // have no text in s.hints either.
  const auto never = HintRule::never();
  // The flags obj_hit10, obj_hit11 and obj_hit12, which both dial locks of views 1 and 2 list as
  // prerequisites. View 1 adds obj_taken5, as its lock does; if the lists drift apart, the hint no
  // longer starts when the puzzle becomes solvable.
  const Condition pieces = Condition::range("obj_hit", 10, 12);
  view(1, "main1", HintRule::fromUntil(pieces && Condition("obj_taken5"), "puzzlesolved1"));
  view(2, "main1", HintRule::fromUntil(pieces, "puzzlesolved2"));
  view(3, "main1", never);
  view(4, "main2", never);
  view(5, "main2", HintRule::fromUntil("obj_taken10", "puzzlesolved5"));
  view(6, "main2", HintRule::fromUntil("obj_taken10", "puzzlesolved6"));
  view(7, "main3", never);
  view(8, "main5", HintRule::fromUntil("puzzlesolved7", "puzzlesolved8"));
  view(9, "main4", never);
  view(10, "main4", HintRule::fromUntil("obj_taken41", "puzzlesolved9"));
  // The hint ends with obj_hit4, but the view hides only with obj_taken9, so it stays reachable
  // without a hint until object 9 is taken.
  view(11, "main2", HintRule::until("obj_hit4"));
  view(12, "main4", HintRule::fromUntil("obj_taken9", "puzzlesolved10"));
  // The last argument is the flag for having seen the card; view 14 starts its hint on the same
  // flag, and its dials require it.
  view(13, "main3", never, "Clue13_saw");
  view(14, "main5", HintRule::fromUntil("Clue13_saw", "puzzlesolved11"));
  view(16, "main4", never, "Clue16_saw");
  view(17, "main6", HintRule::fromUntil("Clue16_saw", "puzzlesolved12"));
  view(18, "main4", never);
  // One flag hands over from view to view: obj_hit21 ends this hint and starts the one of view 20.
  view(19, "main7", HintRule::until("obj_hit21"));
  view(20, "main5", HintRule::fromUntil("obj_hit21", "puzzlesolved13"));
  // Five flags, obj_hit13 to obj_hit17, one for each Object the hint text counts.
  view(21, "main5", HintRule::until(Condition::range("obj_hit", 13, 17)));
  view(22, "main6", HintRule::until("obj_hit22"));
  view(23, "main6", HintRule::fromUntil("obj_taken19", "puzzlesolved14"));
  view(24, "main7", never);
  view(25, "main6", never, "Clue25_saw");
  view(26, "main4", HintRule::fromUntil("Clue25_saw", "puzzlesolved16"));
  view(27, "main3", never);
  view(28, "main7", HintRule::fromUntil("obj_hit29", "puzzlesolved18"));
  view(29, "main6", never);
  // The number in a seen flag need not be the view's: view 30 sets Clue1_saw and view 34 sets
  // Clue8_saw.
  view(30, "main5", never, "Clue1_saw");
  view(31, "main5", HintRule::fromUntil("Clue1_saw", "puzzlesolved19"));
  view(32, "main7", HintRule::fromUntil("obj_taken17", "puzzlesolved20"));
  // The cup flags come from cupFlags() instead of a range, so their numbers are not repeated here.
  Condition cups;
  for (int f : cupFlags()) cups.flags.push_back("obj_hit" + std::to_string(f));
  view(33, "main3", HintRule::until(cups));
  view(34, "main4", never, "Clue8_saw");
  view(35, "main7", HintRule::fromUntil("Clue8_saw", "puzzlesolved21"));
  view(36, "main7", HintRule::until(Condition::range("obj_hit", 6, 9)));
  view(37, "main5", HintRule::fromUntil("obj_taken20", "puzzlesolved22"));
  view(38, "main8", HintRule::until("obj_hit23"));
  view(39, "main8", HintRule::until("obj_hit24"));

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom1", "The Handcuff clue's close-up gives " + spaced(codes::kHandcuffDials) + "."},
      {"zoom2", "The joined clue pieces give " + spaced(codes::kPieceDials) + "."},
      {"zoom5", "The maze's Clue gives the left keypad " + spaced(codes::kHallLeftCode, "") + "."},
      {"zoom6", "The maze's Clue gives the right keypad " + spaced(codes::kHallRightCode, "") + "."},
      {"zoom8", "Light three lamps at a time: one of 1-3, one of 4-6, one of 7-11."},
      {"zoom10", "The Clue from the drawer (zoom9) gives " + spaced(codes::kCabinetDials) + "."},
      {"zoom11", "The Hammer from the six dials in room 4 breaks this box."},
      {"zoom12", "The Clue from the broken box gives " + spaced(codes::kShelfDials) + "."},
      {"zoom14", "The card in room 3 (zoom13) gives " + spaced(codes::kFiveDials) + "."},
      {"zoom17", "Step the last cell through the colours; copy in rising order, as the colour card in room 4 shows."},
      {"zoom19", "Acid on the stain first, then wipe it with the Cloth."},
      {"zoom20", "The wiped stain in room 7 shows the order: " + spaced(codes::kPressOrder, " ") + "."},
      {"zoom21", "Five Objects: the lamp panel, two dial locks, the press order and room 3's floor."},
      {"zoom22", "The Key from the Object stand in room 5 opens this box."},
      {"zoom23", "Swap any two tiles until they read 1 to 9."},
      {"zoom26", "The card in room 6 (zoom25) gives " + spaced(codes::kThreeDials) + "."},
      {"zoom28", "Lay the grid's Clue on the Clue from room 4's dials."},
      {"zoom31", "The card in room 5 (zoom30) gives " + spaced(codes::kFourDials) + "."},
      {"zoom32", "The Clue from room 5's four dials gives " + spaced(codes::kCupboardDials) + "."},
      {"zoom33", "Five Cups: two dial locks, the shelf in room 6 and two lying in rooms 3 and 7."},
      {"zoom35", "The card in room 4 (zoom34) gives " + spaced(codes::kBulletDials) + "."},
      {"zoom36", "Four Handcuffs: the two boards, the bullet's dials and room 7's floor."},
      {"zoom37", "The Clue from the Handcuff stand gives " + spaced(codes::kGateCode, "") + "."},
      {"zoom38", "The Lathi lies in this room."},
      {"zoom39", "The Handle comes from the box the Lathi opens (zoom38)."},
  };
}

}  // namespace levels::level13
