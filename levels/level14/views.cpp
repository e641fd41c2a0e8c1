// Level 14's close views: what each holds, and the clue cards that answer its puzzles; the two
// multi-step props and the exit; the close-ups of the six carried items.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/exit_clip.h"
#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/peg_solitaire.h"
#include "engine/kinds/scene_switch.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level14/codes.h"
#include "levels/level14/puzzles.h"
#include "levels/level14/sections.h"

namespace levels::level14 {

using namespace levels::kit;
namespace {

using engine::PropStage;
using engine::PuzzleParams;

// Each room's views share one backdrop colour, so a change here recolours every view that names
// the constant.
constexpr unsigned kRoom1 = 0xD8CCB4, kHall = 0xCCDDEA, kWorkshop = 0xEBDFC0, kLibrary = 0xDCD0E6,
                   kStore = 0xD3E0C8, kLast = 0xE4D6C8;
// The default box of a dial lock. It ends at x 590, so a view that stands something beside its
// lock has to pass a narrower box, as zoom10 does.
const rt::Rect kLock{110, 90, 480, 260};
const rt::Rect kPropBox{180, 90, 340, 280};

// Takes the code as the same vector the lock is built from, so that the card and the lock change
// together. The default box is in view coordinates; a card that lies inside a prop needs a box of
// its own, measured within that prop.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code,
                       rt::Rect box = {150, 100, 400, 200}) {
  return card(name, box, heading, {spaced(code)}, 44);
}

rt::Placement dialLock(PuzzleParams p, const std::vector<int>& code, rt::Rect box = kLock) {
  engine::DialLockParams d;
  d.puzzle = std::move(p);
  d.dials = dials(code);
  d.winDelayMs = 200;
  return flagged<engine::DialLock>(box, d);
}

// An art-only cover beside a clue: it opens on a tap and hides nothing.
rt::Placement cover(int n, int frames) {
  // The number n makes the flag's name: cover(1, 9) opens on open1 with 9 frames. Covers use open1
  // to open4, and other views use open6 to open9 and open11, so a new cover needs a number outside
  // these. The box starts at x 560, just right of the default code card, which ends at 550.
  return engine::container({560, 300, 130, 80}, {"open" + std::to_string(n), frames, {}, {}, "Cover"});
}

// A socket target; a filled socket shows its frame 2, where the drop puts it, and shows it again on
// every later visit (the stone sockets play a longer turn of their own).
rt::Placement sockets(const std::string& name, int k, int first, int frames, int item, std::vector<rt::Placement> contents,
                      const Stand& caption, int socketFrames = 2) {
  // The stand's box is passed as the placement and its width again to the layout, so both must
  // come from the same constant. The kit:: is spelled out because this function has the same name
  // as the one it calls.
  return engine::socketTarget(name, kSocketStandBox,
                              kit::sockets(k, first, frames, kSocketStandBox.w, caption, item, std::move(contents), socketFrames));
}

rt::Placement pairGridPlaced(rt::Rect box) {
  PairMatchGridParams p = pairGrid();
  // The solved label is built from kTwoCounters, the same values twoCounters sets as gauge
  // targets, so solving the grid tells the player the right readings.
  p.puzzle.solved.label = "Counters: " + std::to_string(codes::kTwoCounters[0]) + " and " +
                          std::to_string(codes::kTwoCounters[1]);
  return flagged<PairMatchGrid>(box, p);
}

rt::Placement twoCounters(rt::Rect box) {
  engine::GaugeLockParams g;
  // A link in a chain: the counters wait for puzzlesolved7, and their own puzzlesolved8 is what
  // the dials of zoom15 wait for. Renaming either flag here alone would leave the next lock shut.
  g.puzzle = puzzle("puzzlesolved8", {"puzzlesolved7"}, {}, {}, 2);
  // One gauge is made for each entry of kTwoCounters, in that order, which is also the order of
  // the two numbers in the grid's label.
  for (int target : codes::kTwoCounters) g.gauges.push_back({target, 12});
  g.handCursor = true;
  return flagged<engine::GaugeLock>(box, g);
}

rt::Placement digitKeypad(rt::Rect box) {
  engine::CodeKeypadParams k;
  k.puzzle = puzzle("puzzlesolved5", {"obj_taken5"}, {5}, {}, 2);
  // There is no reward to show, so the win leads straight to main2, the hall, as the win at zoom15
  // does.
  k.puzzle.solved.scene = "main2";
  k.code = codes::kDigitKeypad;
  return flagged<engine::CodeKeypad>(box, k);
}

rt::Placement buttonPanel(rt::Rect box) {
  engine::SequenceLockParams s;
  // The panel waits for obj_taken14, the Clue whose close-up is iner6, and solving it gives object
  // 31.
  s.puzzle = puzzle("puzzlesolved14", {"obj_taken14"}, {14}, {reward(31)}, 2);
  s.buttons = codes::kSequenceButtons;
  s.steps = codes::kSequenceSteps;
  // Four columns give the sixteen cells a four by four panel. The cell list below must hold each
  // number from 0 to 15 once: a repeated number would put two buttons in one place and leave a gap
  // elsewhere.
  s.columns = 4;
  // The numbers stand scattered over the panel, so the order is read from the faces.
  s.cells = {5, 14, 2, 9, 12, 0, 7, 15, 3, 10, 6, 13, 1, 8, 11, 4};
  s.winDelayMs = 200;
  return flagged<engine::SequenceLock>(box, s);
}

}  // namespace

// Holds the stages without the contents, which fixtureWithContents adds, so both forms share one
// set of flags and frame counts.
engine::MultiStepParams fixture() {
  engine::MultiStepParams p;
  p.name = "zm4";
  p.caption = "Fixture";
  // One caption more than there are stages: the first is for the untouched prop, the next two for
  // the state after each stage.
  p.stageCaptions = {"Fixture", "Open fixture", "Fixture with the Cloth"};
  // The order of the list is the order of play: the tap that sets open8 comes first, and only then
  // does the Cloth go in and set obj_hit4.
  p.stages = {PropStage::tap("open8", 6, "Open it"), PropStage::drop(3, "obj_hit4", 21, "Cloth")};
  // Width and height come from kPropBox because zoom4 places the prop in that box; the two must
  // stay equal.
  p.width = kPropBox.w;
  p.height = kPropBox.h;
  return p;
}

engine::MultiStepParams ledge() {
  engine::MultiStepParams p;
  p.name = "zm3";
  p.caption = "Ledge";
  p.stageCaptions = {"Ledge", "Ledge, prised loose"};
  // The Crowbar's stage comes before the Rope's, so obj_hit3 is set before obj_hit26. Swapping
  // them would also put the second caption, which speaks of the ledge as prised loose, after the
  // wrong stage.
  p.stages = {PropStage::drop(12, "obj_hit3", 12, "Crowbar"), PropStage::drop(13, "obj_hit26", 14, "Rope")};
  p.contents = {sceneButton(6, {10, 80, 140, 50}, "To the last room")};
  p.width = 160;
  p.height = 210;
  return p;
}

engine::MultiStepParams exitDoor() {
  engine::MultiStepParams p;
  p.name = "zm24";
  p.caption = "Exit door";
  p.stageCaptions = {"Exit door", "Wood under the exit door"};
  // The flag obj_hit25 is named in three places: here, as the trigger of the way out in
  // exitWithContents, and in the caption of zoom27. They must change together, or the door opens
  // with no exit behind it.
  p.stages = {PropStage::drop(22, "obj_hit24", 28, "Wood"), PropStage::drop(15, "obj_hit25", 65, "Rope")};
  p.width = kPropBox.w;
  p.height = kPropBox.h;
  return p;
}

namespace {

engine::MultiStepParams fixtureWithContents() {
  // Starts from fixture() and adds only the pickup. Its box is measured inside the prop: it ends
  // at 230 by 220, within the 340 by 280 of kPropBox.
  engine::MultiStepParams p = fixture();
  p.contents = {pickup(32, {110, 150, 120, 70})};
  return p;
}

// The last stage plays into the way out, which ends the level on its last frame.
engine::MultiStepParams exitWithContents() {
  engine::MultiStepParams p = exitDoor();
  // The trigger is the Rope stage's flag, so the clip waits until both the Wood and the Rope are
  // in.
  p.contents = {engine::exitClip({20, 40, 300, 188},  // under the door's caption, above what was put on it
                                 {.trigger = "obj_hit25", .played = "obj_hit25", .frames = 2, .locksInput = false, .caption = "Way out"})};
  return p;
}

}  // namespace

// Fills the places by view name. Assigning to a key replaces what was there, so a second entry
// under the same name would drop the first one without a message.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the first room
  v["zoom1"] = {backdrop("Light switch", kRoom1),
                flagged<engine::SceneSwitch>({250, 110, 200, 240},
                                             engine::SceneSwitchParams{"open6", "main1", "", 4, 3, "Light switch", 200, 240})};
  // The three pickups stand side by side within the box's 340 pixels: 20 to 115, 122 to 217 and
  // 224 to 319.
  v["zoom2"] = {backdrop("Box", kRoom1),
                engine::container(kPropBox, {"open7", 2, {},
                                             {pickup(1, {20, 110, 95, 70}), pickup(2, {122, 110, 95, 70}),
                                              pickup(16, {224, 110, 95, 70})},
                                             "Box"})};
  v["zoom3"] = {backdrop("Conveyor belt", kRoom1, "Two sockets, then eight pieces: feed them in 1 to 8"),
                named<ConveyorBelt>("zm22", {30, 90, 640, 300}, [] {
                  // The lambda is called on the spot, so the shared belt parameters can be
                  // adjusted inside the entry. Width and height repeat the 640 by 300 of the
                  // placement's box.
                  ConveyorBeltParams p = conveyorBelt();
                  p.puzzle.rewards = {reward(23)};
                  p.width = 640;
                  p.height = 300;
                  return p;
                }())};
  // The caption's flags follow the order of fixture()'s stages, open8 and then obj_hit4, so the
  // text keeps step with the prop.
  v["zoom4"] = {backdrop("Fixture", kRoom1,
                          stages("Something fits inside once it is open", {{"open8", "Open: something fits inside"}, {"obj_hit4", "The Cloth is inside"}})),
                engine::multiStepProp(kPropBox, fixtureWithContents())};
  v["zoom5"] = {backdrop("Cloth holder", kRoom1), holder(1, 3, "Cloth holder")};
  {
    engine::DropTargetParams plate;
    plate.flag = "obj_hit5";
    plate.frames = 20;
    plate.caption = "Smudged plate";
    // The card lies inside the plate, so it needs its own box: the default one is 400 wide and
    // would run over the plate's 340.
    plate.contents = {codeCard("platecode", "For the five dials here", codes::kZoom7Dials, {10, 40, 320, 200})};
    v["zoom6"] = {backdrop("Plate", kRoom1, until("Too dirty to read", {"obj_hit5"}, "Wiped clean")), engine::dropTarget("zm5", kPropBox, plate)};
  }
  // The lock waits for obj_hit5, the flag of the plate in zoom6, so a player who already knows the
  // code still has to wipe the plate first.
  v["zoom7"] = {backdrop("Five dials", kRoom1, "They turn only once the plate is clean"),
                dialLock(puzzle("puzzlesolved2", {"obj_hit5"}, {}, {reward(24)}, 2), codes::kZoom7Dials)};
  v["zoom8"] = {backdrop("Two sockets", kRoom1),
                sockets("zm16", 2, 16, 2, 16, {pickup(4, {190, 160, 120, 90})}, "Handcuff sockets")};

  // ---- the hall
  v["zoom9"] = {backdrop("Wall numbers", kHall), codeCard("wallcode", "For the five dials in the hall", codes::kZoom10Dials),
                cover(1, 9)};
  // The lock needs Clue9_saw as well as the right numbers. Its box is cut to end at x 460, which
  // leaves room for the drawer that starts at 480.
  v["zoom10"] = {backdrop("Five dials", kHall, "The numbers are on the wall nearby"),
                 dialLock(puzzle("puzzlesolved3", {"Clue9_saw"}, {}, {reward(6)}, 10), codes::kZoom10Dials,
                          {20, 90, 440, 240}),
                 engine::container({480, 110, 210, 220},
                                   {"open9", 6, {}, {pickup(7, {10, 40, 90, 60}), pickup(27, {110, 40, 90, 60})}, "Drawer"})};
  // The flag obj_taken7 ties the lock to the Clue that carries its code, shown in iner1 from the
  // same constant. The keypad of zoom12, the dials of zoom21 and the panel of zoom25 are tied to
  // their Clues in the same way.
  v["zoom11"] = {backdrop("Six dials", kHall),
                 dialLock(puzzle("puzzlesolved4", {"obj_taken7"}, {7}, {reward(5)}, 2), codes::kZoom11Dials)};
  v["zoom12"] = {backdrop("Keypad", kHall), digitKeypad({200, 76, 300, 350})};
  // The caption reads the same flag the lock waits for, puzzlesolved8, so the text changes at the
  // moment the dials come free.
  v["zoom15"] = {backdrop("Other five dials", kHall, until("Locked until the counters are set", {"puzzlesolved8"}, "The counters are set")),
                 [] {
                   // The win sends the game clip to the hall, whose open passage lifts the lock.
                   PuzzleParams p = puzzle("puzzlesolved9", {"puzzlesolved8"}, {}, {}, 2);
                   p.solved.scene = "main2";
                   return dialLock(p, codes::kZoom15Dials);
                 }()};

  // ---- the workshop
  v["zoom19"] = {backdrop("Five dials", kWorkshop),
                 dialLock(puzzle("puzzlesolved11", {}, {}, {reward(25)}, 8), codes::kZoom19Dials)};

  // ---- the library
  v["zoom13"] = {backdrop("Letter keypad", kLibrary, "A word opens the lid; two counters beside it"),
                 pairGridPlaced({10, 88, 430, 334}), twoCounters({450, 100, 250, 240})};
  v["zoom14"] = {backdrop("Chart", kLibrary),
                 codeCard("chartcode", "For the other five dials in the hall", codes::kZoom15Dials), cover(2, 5)};
  v["zoom18"] = {backdrop("Notice", kLibrary),
                 sign("notice", {150, 180, 400, 40}, "Quiet, please: the counters are behind the lid", 18), cover(4, 5)};
  // The caption and the target must be given the same pair, five sockets from number 6, or the
  // caption would count sockets of another board.
  v["zoom20"] = {backdrop("Socket board", kLibrary, emptySockets(5, 6)),
                 sockets("zm6", 5, 6, 2, 17, {pickup(10, {190, 160, 120, 90})}, "Socket board")};
  v["zoom21"] = {backdrop("Four dials", kLibrary),
                 dialLock(puzzle("puzzlesolved12", {"obj_taken10"}, {10}, {reward(26)}, 8), codes::kZoom21Dials)};

  // ---- the store room
  v["zoom16"] = {backdrop("Four dials", kStore, "It opens only for the joined Clue"),
                 dialLock(puzzle("puzzlesolved10", {"obj_hit27"}, {8}, {reward(13)}, 9), codes::kZoom16Dials)};
  v["zoom17"] = {backdrop("Board", kStore),
                 codeCard("boardcode", "For the five dials in the workshop", codes::kZoom19Dials), cover(3, 2)};
  // The Wood lies behind the five Pistols too: the holder opens with the fifth.
  v["zoom22"] = {backdrop("Five sockets", kStore),
                 sockets("zm11", 5, 11, 2, 18, {pickup(29, {120, 160, 120, 90}), pickup(33, {260, 160, 120, 90})},
                         "Pistol sockets")};
  v["zoom25"] = {backdrop("Button panel", kStore, "Sixteen buttons"), buttonPanel({150, 76, 400, 340})};

  // ---- the last room
  v["zoom23"] = {backdrop("Peg board", kLast, "Two sockets, then the pegs"), [] {
                   engine::PegSolitaireParams p = pegSolitaire();
                   p.puzzle.rewards = {reward(30)};
                   // The box is written twice, once to place the board and once to fit its
                   // parameters to that size; the two must be equal.
                   return named<engine::PegSolitaire>("zm18", {150, 72, 400, 360}, fitted(p, {150, 72, 400, 360}));
                 }()};
  v["zoom24"] = {backdrop("Chest", kLast), engine::container(kPropBox, {"open11", 13, {}, {pickup(14, {120, 110, 100, 90})}, "Chest"})};
  // These sockets have 3 frames of their own in place of the default 2, for their longer turn, and
  // 8 where the other boards pass 2.
  v["zoom26"] = {backdrop("Stone sockets", kLast),
                 sockets("zm20", 2, 20, 8, 20, {pickup(15, {190, 160, 120, 90})}, "Stone sockets", 3)};
  // The caption's flags stand in the order of exitDoor()'s stages: the Wood's obj_hit24 first,
  // then the Rope's obj_hit25.
  v["zoom27"] = {backdrop("Exit door", kLast, stages("Wood first, then a Rope", {{"obj_hit24", "The Wood is in: now a Rope"}, {"obj_hit25", "Open"}})), engine::multiStepProp(kPropBox, exitWithContents())};
}

void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note7", "For the six dials in the hall", codes::kZoom11Dials)};
  v["iner2"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note5", "For the keypad in the hall", codes::kDigitKeypad)};
  {
    std::string word;
    // Letters are counted from 1, so 1 gives 'A' and 3 gives 'C': the code 3, 1, 2 would print
    // CAB. A value outside 1 to 26 would print something other than a capital letter.
    for (int k : codes::kLetterCode) word += static_cast<char>('A' + k - 1);
    v["iner3"] = {backdrop("Close-up: the Book", kCloseUp), card("book", {150, 100, 400, 200}, "The word on its cover", {word}, 44)};
  }
  {
    engine::DropTargetParams join;
    // The same flag is what the four dials of zoom16 wait for, so that lock stays shut until the
    // halves are joined, even for a player who knows the code.
    join.flag = "obj_hit27";
    join.frames = 2;
    join.caption = "Half a Clue";
    join.contents = {codeCard("note8", "For the four dials in the store room", codes::kZoom16Dials, {10, 10, 380, 200})};
    v["iner4"] = {backdrop("Close-up: a torn Clue", kCloseUp, until("The other half fits here", {"obj_hit27"}, "Joined whole")),
                  engine::dropTarget("zm27", {150, 100, 400, 220}, join)};
  }
  v["iner5"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note10", "For the four dials in the library", codes::kZoom21Dials)};
  // The 14 is typed into the text and not taken from codes::kSequenceSteps, so a change to the
  // number of steps has to be made here too.
  v["iner6"] = {backdrop("Close-up: a Clue", kCloseUp),
                card("note14", {130, 100, 440, 200}, "For the button panel", {"1, 2, 3 ... up to 14", "in turn"}, 34)};
}

}  // namespace levels::level14
