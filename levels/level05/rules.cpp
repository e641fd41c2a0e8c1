// Level 5's scene hide rules (with the scene buttons that show once their way is open), view
// records with their hint rules, and the hint pages.
#include "levels/level05/codes.h"
#include "levels/level05/sections.h"
#include "levels/kit/kit.h"

namespace levels::level05 {

using namespace kit::rules;

namespace {

// A scene button that shows only once its way is open.
HideRule gated(const std::string& scene, const std::string& flag) { return {Condition::unless(flag), {scene}}; }

}  // namespace

// Fills three tables that must agree. A view's hide rule stands under the scene that its record
// names as owner, and a hint text is given for the views whose record can show a hint.
void addRules(engine::LevelSpec& s) {
  // A clue's view stays until the lock it serves is done with: 13, the painting, goes with
  // puzzlesolved10, the book lock. The way to main4 hangs on obj_hit7 here and in the next two
  // scenes, so it opens in all three at once.
  s.hideRules["main1"] = {
      hideView(13, "puzzlesolved10"), hideView(3, "puzzlesolved3"), hideView(1, "obj_taken2"),
      hideView(11, "obj_taken17"),    hideView(12, "obj_taken3"),   hideView(2, "obj_taken4"),
      gated("main4", "obj_hit7"),
  };
  // The chest in zoom4 gives two things, so its view waits for both to be taken; hiding it after
  // the first would leave the second out of reach. View 18, the lamp switch, stays past its own
  // flag until the lamp lock is solved.
  s.hideRules["main2"] = {
      hideView(4, {"obj_taken5", "obj_taken6"}), hideView(19, "obj_taken20"), hideView(14, "obj_taken18"),
      hideView(8, "puzzlesolved6"), hideView(6, "obj_taken8"), hideView(32, "obj_taken7"),
      hideView(18, "puzzlesolved13"), hideView(5, "obj_taken15"), gated("main3", "obj_hit2"),
      gated("main4", "obj_hit7"),
  };
  // Views 16 and 28 also belong to this scene but have no hide rule here.
  s.hideRules["main3"] = {
      hideView(17, "obj_taken19"), hideView(9, "obj_taken16"), hideView(10, "obj_taken9"), hideView(29, "obj_taken21"),
      hideView(20, "obj_taken10"), hideView(15, "puzzlesolved2"), hideView(7, "obj_taken11"),
      hideView(30, "obj_taken22"),
      // The blade's view goes once the way to the tower is open; the scene's own button takes over.
      hideView(21, "obj_hit7"), gated("main4", "obj_hit7"),
  };
  // View 22 is the tower switch, which sets puzzlesolved14, yet it hides only with puzzlesolved15,
  // the ordered-press lock that depends on it.
  s.hideRules["main4"] = {
      hideView(31, "obj_taken23"), hideView(24, "obj_taken24"), hideView(22, "puzzlesolved15"),
      hideView(27, "obj_hit8"), hideView(25, "puzzlesolved16"), hideView(23, "obj_taken14"),
      hideView(26, "obj_taken13"),
  };

  // Makes the record for one view. Numbers up to 25 get a seen flag, so 15 gives zoom15 with
  // Clue15_saw, and from 26 on the flag is empty. Other rules read these flags, as zoom2's hint
  // does, so the limit cannot be lowered freely.
  auto view = [&s](int n, const char* owner, HintRule hint) {
    s.views["zoom" + std::to_string(n)] = {owner, n <= 25 ? "Clue" + std::to_string(n) + "_saw" : "", std::move(hint)};
  };
  // Passed by value, so each call moves from its own copy and this one can be used again. The
  // sixteen views that take it have no entry in s.hints; a view given another rule needs a text
  // there.
  const auto never = HintRule::never();
  view(1, "main1", HintRule::until("puzzlesolved1"));
  // The hint starts with the flag that the puzzle itself needs and ends with its solved flag. The
  // other fromUntil rules follow the same pattern, so a changed need in puzzles.cpp has to be
  // repeated here.
  view(2, "main1", HintRule::fromUntil("Clue15_saw", "puzzlesolved2"));
  view(3, "main1", never);
  view(4, "main2", HintRule::fromUntil("obj_hit4", "puzzlesolved3"));
  view(5, "main2", HintRule::until("obj_hit5"));
  view(6, "main2", never);
  view(7, "main3", HintRule::fromUntil("obj_taken8", "puzzlesolved5"));
  view(8, "main2", HintRule::until("obj_hit6"));
  view(9, "main3", HintRule::fromUntil("obj_hit6", "puzzlesolved6"));
  view(10, "main3", HintRule::fromUntil("obj_taken7", "puzzlesolved7"));
  view(11, "main1", HintRule::fromUntil("obj_taken9", "puzzlesolved8"));
  view(12, "main1", never);
  view(13, "main1", never);
  view(14, "main2", HintRule::fromUntil("obj_taken3", "puzzlesolved10"));
  view(15, "main3", never);
  view(16, "main3", never);
  view(17, "main3", never);
  view(18, "main2", never);
  view(19, "main2", HintRule::fromUntil("puzzlesolved12", "puzzlesolved13"));
  // Covers obj_hit11 to obj_hit15, one flag for each of the five Handcuffs the hint text lists.
  view(20, "main3", HintRule::until(Condition::range("obj_hit", 11, 15)));
  view(21, "main3", HintRule::until("obj_hit7"));
  view(22, "main4", never);
  view(23, "main4", HintRule::fromUntil("puzzlesolved14", "puzzlesolved15"));
  view(24, "main4", never);
  view(25, "main4", never);
  view(26, "main4", HintRule::fromUntil("obj_taken12", "puzzlesolved16"));
  view(27, "main4", HintRule::until("obj_hit8"));
  view(28, "main3", never);
  view(29, "main3", never);
  view(30, "main3", never);
  view(31, "main4", never);
  view(32, "main2", never);

  // One short hint for each view whose hint rule can show the hint button.
  s.hints = {
      {"zoom1", "The five numbers hang on the wall of the first room: " + spaced(codes::kPictureLock) + "."},
      {"zoom2", "The shelf in the study shows which picture goes on which numbered spot."},
      {"zoom4", "The numbers under the button panel: " + spaced(codes::kChestLock) + ". The last dial stays at 1."},
      {"zoom5", "Cut the sack open with the Knife from the chest."},
      {"zoom7", "Carry the weather note (from the jigsaw) and tap each weather tile once: ten in all."},
      {"zoom8", "Press the Button from the weather grid into the empty socket."},
      {"zoom9", "The socket in the hall opened on the numbers " + spaced(codes::kCabinetLock) + "."},
      {"zoom10", "Carry the Newspaper: its headline gives " + spaced(codes::kNewsLock) + "."},
      {"zoom11", "Carry the note from the news lock: " + spaced(codes::kPresses, ", ") + " presses, each button in one go."},
      {"zoom14", "Carry the Book; the painting in the first room gives " + spaced(codes::kBookLock) + "."},
      {"zoom19", "Tap the lamp switch first, then turn the dials to " + spaced(codes::kLampLock) + "."},
      {"zoom20", "Five Handcuffs: the book lock, the sliding board, the lamp lock, the crate and the coat hook."},
      {"zoom21", "Cut the ropes with the Blade from the handcuff rack."},
      {"zoom23", "Tap the tower switch first, then press 1 to 11 in order."},
      {"zoom26", "Carry the note from the coin door: " + spaced(codes::kCupboardLock) + "."},
      {"zoom27", "Hang the Rope on the hook in the tower, then cut the chain with the Cutter piler."},
  };
}

}  // namespace levels::level05
