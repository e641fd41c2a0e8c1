// Level 14's scene hide rules, view records with their hint rules, and the hint pages.
#include "levels/kit/kit.h"
#include "levels/level14/codes.h"
#include "levels/level14/sections.h"

namespace levels::level14 {

using namespace kit::rules;

namespace {

// A pick-up lying in a scene is taken: it and its highlight go.
HideRule taken(int object) {
  const std::string n = std::to_string(object);
  // For object 17, `obj_taken17` hides `object17` and `zom117`, the names the scene's loose
  // pick-ups are built with.
  return {Condition("obj_taken" + n), {"object" + n, "zom1" + n}};
}

}  // namespace

// Hide rules are keyed by scene and name its clips, so they must keep step with the rooms in the
// scene table. A view that only shows a code goes when the puzzle using that code is solved: 6
// with `puzzlesolved2`, 9 with `puzzlesolved3`. A view that gives objects stays until the last of
// them is taken, so a solved puzzle doesn't shut its reward away.
void addRules(engine::LevelSpec& s) {
  // `dark` doesn't take the mouse, so presses would reach what lies under it; the unless-rule is
  // what keeps the room out of reach. A new view, pick-up or way in this room has to join that
  // list too.
  s.hideRules["main1"] = {
      taken(17), taken(18),
      {"open6", {"dark", "zoom1", "zom1"}},
      // In the dark nothing of the room can be found but the way to the light switch.
      {Condition::unless("open6"),
       {"zoom2", "zom2", "zoom3", "zom3", "zoom4", "zom4", "zoom5", "zom5", "zoom6", "zom6", "zoom7", "zom7", "zoom8",
        "zom8", "object17", "zom117", "object18", "zom118", "main2"}},
      hideView(2, {"obj_taken1", "obj_taken2", "obj_taken16"}),
      hideView(3, "obj_taken23"), hideView(4, "obj_taken32"), hideView(5, "obj_taken3"),
      hideView(6, "puzzlesolved2"), hideView(7, "obj_taken24"), hideView(8, "obj_taken4"),
  };
  s.hideRules["main2"] = {
      taken(19), {"obj_hit1", {"zm1", "zomhit1"}}, hideView(10, {"obj_taken6", "obj_taken7", "obj_taken27"}),
      hideView(9, "puzzlesolved3"), hideView(11, "obj_taken5"), hideView(12, "puzzlesolved5"),
      hideView(15, "puzzlesolved9"),
  };
  // `zm2` has no rule here: once opened, it holds the button to the library and must stay.
  s.hideRules["main3"] = {taken(8), taken(20), hideView(19, "obj_taken25")};
  // View 13 outlasts its grid: the grid sets `puzzlesolved7`, but the view goes only with
  // `puzzlesolved8`.
  s.hideRules["main4"] = {
      taken(21), hideView(13, "puzzlesolved8"), hideView(14, "puzzlesolved9"), hideView(18, "puzzlesolved11"),
      hideView(20, "obj_taken10"), hideView(21, "obj_taken26"),
  };
  s.hideRules["main5"] = {
      taken(9), taken(22), hideView(22, {"obj_taken29", "obj_taken33"}),
      hideView(16, "obj_taken13"), hideView(17, "puzzlesolved11"), hideView(25, "obj_taken31"),
  };
  s.hideRules["main6"] = {taken(28), hideView(23, "obj_taken30"), hideView(24, "obj_taken14"),
                          hideView(26, "obj_taken15")};

  auto view = [&s](int n, const char* owner, HintRule hint) {
    // Views 1 to 25 get a seen flag, 26 and 27 an empty one. The flags of 9 and 17 start the hints
    // of views 10 and 19 below, so their spelling matters.
    s.views["zoom" + std::to_string(n)] = {owner, n <= 25 ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
  // A view with this rule has no text in the hint table below; giving it another rule means adding
  // one there.
  const auto never = HintRule::never();
  view(1, "main1", never);
  view(2, "main1", never);
  view(3, "main1", never);
  view(4, "main1", HintRule::until("obj_hit4"));
  view(5, "main1", never);
  view(6, "main1", HintRule::until("obj_hit5"));
  // The hint gives the digits away, so it waits until the Wetcloth has wiped the plate
  // (`obj_hit5`).
  view(7, "main1", HintRule::fromUntil("obj_hit5", "puzzlesolved2"));
  view(8, "main1", HintRule::until(Condition({"obj_hit16", "obj_hit17"})));
  view(9, "main2", never);
  view(10, "main2", HintRule::fromUntil("Clue9_saw", "puzzlesolved3"));
  view(11, "main2", HintRule::fromUntil("obj_taken7", "puzzlesolved4"));
  view(12, "main2", HintRule::fromUntil("obj_taken5", "puzzlesolved5"));
  // Starts with the Book, which the keypad also requires, and runs past the keypad's own
  // `puzzlesolved6` to the grid's flag, so one hint serves both puzzles.
  view(13, "main4", HintRule::fromUntil("obj_taken11", "puzzlesolved7"));
  view(14, "main4", never);
  view(15, "main2", HintRule::fromUntil("puzzlesolved8", "puzzlesolved9"));
  // `obj_hit27` is set when Clue 9 is dropped on Clue 8 in its close-up; before that the code
  // can't be read whole.
  view(16, "main5", HintRule::fromUntil("obj_hit27", "puzzlesolved10"));
  view(17, "main5", never);
  view(18, "main4", never);
  view(19, "main3", HintRule::fromUntil("Clue17_saw", "puzzlesolved11"));
  // Flags 6 to 10 belong to the five Button sockets, whose drop group starts at `obj_hit6`; the
  // Pistol sockets of view 22 follow with 11 to 15.
  view(20, "main4", HintRule::until(Condition::range("obj_hit", 6, 10)));
  view(21, "main4", HintRule::fromUntil("obj_taken10", "puzzlesolved12"));
  view(22, "main5", HintRule::until(Condition::range("obj_hit", 11, 15)));
  view(23, "main6", never);
  view(24, "main6", never);
  view(25, "main5", HintRule::fromUntil("obj_taken14", "puzzlesolved14"));
  view(26, "main6", HintRule::until(Condition({"obj_hit20", "obj_hit21"})));
  view(27, "main6", HintRule::until("obj_hit25"));

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom4", "Tap the fixture open, then put the Cloth from the cloth holder in it."},
      {"zoom6", "Wipe the smudged plate with the Wetcloth from the fixture."},
      {"zoom7", "The wiped plate beside the door shows " + spaced(codes::kZoom7Dials) + "."},
      {"zoom8", "Both Handcuffs go into the two sockets: one lies in the room, one in the box."},
      {"zoom10", "The wall in the view beside it reads " + spaced(codes::kZoom10Dials) + "."},
      {"zoom11", "The first Clue from the drawer gives " + spaced(codes::kZoom11Dials) + "."},
      {"zoom12", "The Clue from the six dials gives " + spaced(codes::kDigitKeypad) + "."},
      {"zoom13", "The Book spells the word; behind the lid, clear the tiles pair by pair."},
      {"zoom15", "The chart in the fourth room reads " + spaced(codes::kZoom15Dials) + "."},
      {"zoom16", "Join the two Clues in the close-up: " + spaced(codes::kZoom16Dials) + "."},
      {"zoom19", "The board in the fifth room reads " + spaced(codes::kZoom19Dials) + "."},
      {"zoom20", "Five Buttons: one lies in each of the first five rooms."},
      {"zoom21", "The Clue from the socket board gives " + spaced(codes::kZoom21Dials) + "."},
      {"zoom22", "Five Pistols: the belt, the five dials by the door, the drawer and two dial locks give them."},
      {"zoom25", "Press the buttons 1 to 14 in turn, as the Clue from the last room says."},
      {"zoom26", "Two Stones: the peg board and the button panel give one each."},
      {"zoom27", "The Wood first, then the Rope from the stone sockets."},
  };
}

}  // namespace levels::level14
