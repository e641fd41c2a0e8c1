// Level 15's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level15/codes.h"
#include "levels/level15/sections.h"

namespace levels::level15 {

using namespace kit::rules;

// Fills three tables that are joined by view names: when a view disappears from its scene, who
// owns it and when it offers a hint, and the hint's text. A new view usually needs a line in more
// than one of them.
void addRules(engine::LevelSpec& s) {
  // A view that holds several things lists a flag for each. The board of zoom1 gives objects 5 and
  // 18, so both flags stand in its rule; with one left out, the view could go while the other
  // object still lay in it.
  s.hideRules["main1"] = {
      hideView(1, {"obj_taken5", "obj_taken18"}), hideView(2, "puzzlesolved2"), hideView(3, "obj_taken4"),
      hideView(4, "obj_taken24"), hideView(5, "obj_taken25"), hideView(6, "obj_hit3"),
      hideView(41, "obj_taken1"), hideView(42, "obj_taken2"), hideView(43, "obj_taken3"),
  };
  s.hideRules["main2"] = {
      hideView(8, "obj_taken26"), hideView(9, "obj_taken7"), hideView(16, "puzzlesolved7"),
      hideView(25, "obj_taken30"), hideView(44, "obj_taken6"),
  };
  // A view that only holds a clue goes by the puzzle the clue answers. The note in zoom7 gives the
  // dials of zoom8, so it stays until puzzlesolved4 is set, however often it has been read.
  s.hideRules["main3"] = {hideView(7, "puzzlesolved4"), hideView(10, "puzzlesolved11"), hideView(21, "obj_taken8")};
  s.hideRules["main4"] = {
      hideView(13, {"obj_taken9", "obj_taken40"}), hideView(14, "obj_taken10"), hideView(17, "obj_taken22"),
      hideView(29, "obj_taken34"), hideView(33, "puzzlesolved14"),
  };
  s.hideRules["main5"] = {
      hideView(12, {"obj_taken11", "obj_taken20"}), hideView(15, {"obj_taken12", "obj_taken21"}),
      hideView(22, "obj_taken27"),
  };
  // Both kinds of rule meet here: zoom28 goes when object 33, the reward of its board, is taken,
  // while zoom24 goes when puzzlesolved10 shows that its note has served. The flag puzzlesolved14
  // removes zoom32 here and zoom33 in main4.
  s.hideRules["main6"] = {
      hideView(20, "puzzlesolved8"), hideView(23, "obj_taken29"), hideView(24, "puzzlesolved10"),
      hideView(28, "obj_taken33"), hideView(30, "obj_taken14"), hideView(31, "obj_taken13"),
      hideView(32, "puzzlesolved14"),
  };
  s.hideRules["main7"] = {
      hideView(18, "obj_taken23"), hideView(19, {"obj_taken15", "obj_taken16"}), hideView(26, "obj_taken31"),
      hideView(27, "obj_taken32"), hideView(34, "obj_taken37"),
  };
  s.hideRules["main8"] = {
      hideView(36, "obj_taken38"), hideView(37, "obj_taken39"), hideView(38, "obj_taken17"),
      hideView(39, "puzzlesolved16"),
  };

  // Views 1 to 25 mark themselves seen (zoom12 does not); zoom32 marks the clue of the two dials.
  auto view = [&s](int n, const char* owner, HintRule hint) {
    // So view 5 marks Clue5_saw, while views 12 and 30 mark nothing. zoom32 can use the name
    // Clue12_saw because zoom12 leaves it free; the hint rule of zoom34 reads that flag.
    std::string seen = n <= 25 && n != 12 ? "Clue" + std::to_string(n) + "_saw" : n == 32 ? "Clue12_saw" : "";
    s.views["zoom" + std::to_string(n)] = {owner, seen, std::move(hint)};
  };
  const auto never = HintRule::never();
  // The hint opens with a start flag and closes with the done condition, so a hint that gives a
  // code away is held back until the player has met the clue. The form below has no start flag and
  // is open from the beginning.
  auto from = [](const char* start, Condition done) { return HintRule::fromUntil(start, std::move(done)); };
  auto until = [](Condition done) { return HintRule::until(std::move(done)); };
  // The owner named here must be the scene whose hide rules list the view, so moving a view to
  // another room means changing both. Turning a never into another rule also calls for a text in
  // s.hints.
  view(1, "main1", never);
  view(2, "main1", never);
  // The note for this lock is in zoom2, so the hint starts at Clue2_saw and ends with the lock's
  // own flag, puzzlesolved2.
  view(3, "main1", from("Clue2_saw", "puzzlesolved2"));
  view(4, "main1", until({"obj_hit17", "obj_hit18"}));
  view(5, "main1", from("obj_taken3", "puzzlesolved3"));
  view(6, "main1", until("obj_hit3"));
  view(7, "main3", never);
  view(8, "main2", from("Clue7_saw", "puzzlesolved4"));
  view(9, "main2", until("obj_hit4"));
  view(10, "main3", never);
  view(11, "main3", never);
  view(12, "main5", never);
  view(13, "main4", never);
  // This clue is a carried item and not a view, so the rule starts when it is taken: obj_taken11
  // is the Clue that holds kZoom14Dials.
  view(14, "main4", from("obj_taken11", "puzzlesolved6"));
  view(15, "main5", until("obj_hit28"));
  view(16, "main2", never);
  view(17, "main4", from("Clue16_saw", "puzzlesolved7"));
  view(18, "main7", until("obj_hit5"));
  // The range takes in both ends: 22 to 25 is four flags, one for each of the four Objects the
  // hint names. The same holds for the five Buttons of zoom23 (6 to 10), the six Handcuffs of
  // zoom30 (11 to 16) and the three Coins of zoom38 (19 to 21).
  view(19, "main7", until(Condition::range("obj_hit", 22, 25)));
  view(20, "main6", never);
  view(21, "main3", from("Clue20_saw", "puzzlesolved8"));
  view(22, "main5", from("obj_hit32", "puzzlesolved9"));
  view(23, "main6", until(Condition::range("obj_hit", 6, 10)));
  view(24, "main6", never);
  view(25, "main2", from("Clue24_saw", "puzzlesolved10"));
  view(26, "main7", until("puzzlesolved11"));
  view(27, "main7", until("obj_hit29"));
  view(28, "main6", never);
  view(29, "main4", until("obj_hit27"));
  view(30, "main6", until(Condition::range("obj_hit", 11, 16)));
  view(31, "main6", from("obj_taken40", "puzzlesolved13"));
  view(32, "main6", never);
  view(33, "main4", never);
  // The start flag is the one zoom32 sets, not one from zoom12, despite its number.
  view(34, "main7", from("Clue12_saw", "puzzlesolved14"));
  view(35, "main7", from("obj_taken13", "puzzlesolved15"));
  view(36, "main8", until("obj_hit30"));
  view(37, "main8", never);
  view(38, "main8", until(Condition::range("obj_hit", 19, 21)));
  view(39, "main8", from("obj_taken17", "puzzlesolved16"));
  // Numbers above 25 get no seen flag, so these three records carry only their owner.
  for (int n : {41, 42, 43}) view(n, "main1", never);
  view(44, "main2", never);
  // The close-up of the Handcuff offers its hint until the Cutter plier has cut it.
  s.views["iner3"] = {"", "", until("obj_hit31")};

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom3", "The note in the view beside it tells how often to press each button."},
      {"zoom4", "Both Handcuff pieces go in: cut the Handcuff from the board with the Cutter plier."},
      {"zoom5", "The Clue from this room marks the tiles: first the five 1s, then the four 2s."},
      {"zoom6", "Lift the three layers beside the wall: the Blade under them cuts it."},
      {"zoom8", "The note in the workshop reads " + spaced(codes::kZoom8Dials) + "."},
      {"zoom9", "The Knife from the number board cuts the rope."},
      {"zoom14", "The Clue from the pump room's box reads " + spaced(codes::kZoom14Dials) + "."},
      {"zoom15", "An Object from the arrow maze fits the pipe."},
      {"zoom17", "Press 1 to " + std::to_string(codes::kSixteenSteps) + " in turn, whatever their places."},
      {"zoom18", "The Knife cuts here too; it is used up after its second cut."},
      {"zoom19", "Four Objects: the box and the pipe lock in the pump room, the sixteen buttons in the study, the rope here."},
      {"zoom21", "Press the button until the gauge reads " + std::to_string(codes::kGaugeTarget) + "."},
      {"zoom22", "The joined Clue reads " + spaced(codes::kTwoButtons) + "."},
      {"zoom23", "Five Buttons: the pot, the tap grid, the sockets, the five dials and the two buttons."},
      {"zoom25", "The note in the yard reads " + spaced(codes::kZoom25Dials) + "."},
      {"zoom26", "The note in the workshop reads " + spaced(codes::kZoom26Dials) + "; leave the middle dial on 1."},
      {"zoom27", "The Tool from the four sockets turns the bolt."},
      {"zoom29", "The Hammer breaks the plank."},
      {"zoom30", "Six Handcuffs: the two-colour board and the Button sockets here, the three dials in the corridor, the five dials and the bolt in the vault, the plank in the study."},
      {"zoom31", "The Clue from the arrow maze reads " + spaced(codes::kZoom31Dials) + "."},
      {"zoom34", "The note in the yard reads " + spaced(codes::kZoom34Dials) + "."},
      {"zoom35", "Open the lid; the Clue from the six dials gives " + spaced(codes::kKeypad, " ") + "."},
      {"zoom36", "The Tool turns this bolt too."},
      {"zoom38", "Three Coins: the two dials in the vault, the bolt and the chest in this room."},
      {"zoom39", "Put the Card in; the Clue from the coin sockets reads " + spaced(codes::kCardDials) + "."},
      {"iner3", "Drag the Cutter plier onto the Handcuff."},
  };
}

}  // namespace levels::level15
