// Level 15's close views: what each holds and the clue cards that answer its puzzles; the
// close-ups of the carried notes, pots and the Handcuff.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/item_holder.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/code_keypad.h"
#include "engine/kinds/dial_lock.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/multi_step_prop.h"
#include "engine/kinds/plain_button.h"
#include "engine/kinds/sequence_lock.h"
#include "engine/kinds/slide_board.h"
#include "engine/kinds/tap_once_grid.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level15/codes.h"
#include "levels/level15/maze.h"
#include "levels/level15/sections.h"
#include "levels/level15/puzzle_cover.h"
#include "levels/level15/puzzles.h"

namespace levels::level15 {

using namespace levels::kit;
namespace {

using engine::PuzzleParams;

constexpr unsigned kCell = 0xD8CCB4, kCorridor = 0xCCDDEA, kWorkshop = 0xEBDFC0, kStudy = 0xDCD0E6,
                   kPump = 0xD3E0C8, kYard = 0xE4D6C8, kVault = 0xD6CCBE, kLast = 0xE8DCCF;
const rt::Rect kLock{110, 90, 480, 260};
// Boxes written inside a prop count from its own top left corner, not from the view. With kProp
// 340 wide, a single pick-up 110 wide stands at x 115, because (340 - 110) / 2 = 115; two of them
// stand at 40 and 190.
const rt::Rect kProp{180, 90, 340, 280};

// The cards take their numbers from the same codes:: constants as the locks they answer, so a
// changed code changes both at once. A longer code needs a wider box: the six numbers for the yard
// pass one 500 wide.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code,
                       rt::Rect box = {150, 100, 400, 200}) {
  return card(name, box, heading, {spaced(code)}, 44);
}

// A cover beside a clue: it opens on a tap and hides nothing.
rt::Placement cover(int n) {
  // The number picks the flag, so cover(3) keeps its state in "open3"; a number already used by
  // another container or lid would make the two open together. The box starts at y 300, just where
  // the cards beside it end (100 + 200).
  return engine::container({560, 300, 130, 80}, {"open" + std::to_string(n), 11, {}, {}, "Cover"});
}

// engine::container takes no name, so one is set on the finished placement, as hatch does for the
// rooms.
rt::Placement renamed(rt::Placement p, std::string name) {
  p.name = std::move(name);
  return p;
}

// Pick-ups lying in a view, in a holder that hides them once taken.
rt::Placement lying(const std::string& name, int object, const std::string& caption) {
  // The number is that of the pick-up, which is not always the item's. From 24 up the pick-up map
  // joins several into one item: 24 to 28 all give item 24, a Button.
  return engine::itemHolder(name, {200, 120, 300, 220}, {pickup(object, {100, 80, 100, 80})}, caption);
}

// Runs of a listed order written out: "1 three times, then 2 three times".
std::vector<std::string> runs(const std::vector<int>& order) {
  // Indexed by the length of a run, so entry 0 is only a filler that keeps "once" at 1. The
  // longest run it can word is six; a code with longer runs needs more entries here and a higher
  // bound in the std::min below.
  static const char* const kTimes[] = {"", "once", "twice", "three times", "four times", "five times", "six times"};
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < order.size();) {
    // The inner loop starts at i itself, so j moves on by at least one and the outer loop must
    // end. For {1, 1, 2}, i = 0 gives j = 2 and "Button 1 twice", then i = 2 gives j = 3 and
    // "Button 2 once". An empty order gives no lines.
    std::size_t j = i;
    while (j < order.size() && order[j] == order[i]) ++j;
    lines.push_back("Button " + std::to_string(order[i]) + " " + kTimes[std::min<std::size_t>(j - i, 6)]);
    i = j;
  }
  return lines;
}

// The lid comes first, the buttons lie on page 2 and the solved state starts at 3, the last of the
// three frames; a frame added in between shifts both numbers and the count. The Scratches card in
// zoom2 writes out the same kLidLock, and the reward is the Cutter plier that splits the Handcuff
// in iner3.
rt::Placement lidLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved2", {}, {}, {reward(4)}, 3);
  s.puzzle.cover = {"open8", "movefun8", 1, "Lid"};
  s.puzzle.page = 2;
  s.puzzle.solved.first = 3;
  s.buttons = 4;
  s.form = engine::SequenceLockParams::Listed;
  s.sequence = codes::kLidLock;
  s.cells = codes::kLidLockCells;
  s.columns = 2;
  s.winDelayMs = 500;
  return flagged<engine::SequenceLock>(box, s);
}

// Waits for obj_hit32, which is set when Clue 6 is dropped on the torn Clue in iner6; the card
// uncovered there writes out the same kTwoButtons. Reward 27 is a pick-up number and counts as
// item 24, one of the five Buttons for the yard's sockets.
rt::Placement twoButtons(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved9", {"obj_hit32"}, {8}, {reward(27)}, 2);
  s.buttons = 2;
  s.form = engine::SequenceLockParams::Listed;
  s.sequence = codes::kTwoButtons;
  s.prerequisiteSteps = {1, 2, 3};
  s.winDelayMs = 500;
  s.pageLiftsLock = true;
  return flagged<engine::SequenceLock>(box, s);
}

// A lock with a single button, where only the number of presses matters. It goes through two
// conditions: the Object dropped on it sets obj_hit28 and shows the page, and the Clue with the
// count must have been taken (obj_taken10). It must be called "zm28", the target that drop rule
// names.
rt::Placement pipeLock(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved18", {"obj_taken10"}, {10}, {reward(12, {60, 150, 150, 60}), reward(21, {270, 150, 150, 60})}, 3);
  auto& closed = s.puzzle.firstStage;
  closed.kind = engine::FirstStage::Gate;  // the Object's drop rule puts it on its page
  closed.openFlag = "obj_hit28";
  closed.caption = "A pipe with a gap: an Object fits";
  // The same frame the Object's drop rule jumps to with goStop(2); change one and the other must
  // follow.
  s.puzzle.page = 2;
  s.puzzle.solved.first = 3;
  s.buttons = 1;
  s.form = engine::SequenceLockParams::Listed;
  // The round brackets matter: they build kPipePresses entries that are all 1, so a count of 3
  // would give {1, 1, 1}. Curly brackets would build a list of two numbers, the count and a 1.
  s.sequence = std::vector<int>(codes::kPipePresses, 1);
  s.prerequisiteSteps = {1};
  s.faces = {"Pump"};
  s.winDelayMs = 200;
  // The pipe pumps on every press, counted or not, and comes back to rest without touching input.
  s.pressPlays = "pipe_1";
  return named<engine::SequenceLock>("zm28", box, fitted(s, box), [](rt::Clip& c) {
    // The name is the one pressPlays looks for. The pipe exists on frame 2 only, so it is gone
    // when the rewards appear on frame 3; at 480 by 280 it covers x 260 to 460 and y 110 to 170,
    // which would overlap the second reward at x 270, y 150.
    rt::Placement pipe{"pipe_1",
                       [] {
                         return std::make_shared<engine::AnimationClip>(
                             engine::AnimationClipParams{.last = 9, .caption = "Pipe", .width = 200, .height = 60, .returnFrame = 8});
                       },
                       {c.w - 220, c.h / 2 - 30, 200, 60}, 2, 2, [](rt::Clip& a) { a.mouseEnabled = false; }};
    c.place(std::move(pipe));
  });
}

// This form takes a count of steps instead of a listed sequence. The Chalk marks card in zoom16
// reads the same kSixteenSteps and tells the player to press 1, 2, 3 and so on in turn.
rt::Placement sixteenButtons(rt::Rect box) {
  engine::SequenceLockParams s;
  s.puzzle = puzzle("puzzlesolved7", {}, {}, {reward(22)}, 2);
  s.buttons = codes::kSixteenButtons;
  s.form = engine::SequenceLockParams::Index;
  s.steps = codes::kSixteenSteps;
  s.cells = codes::kSixteenCells;
  s.columns = 4;
  s.winDelayMs = 200;
  return flagged<engine::SequenceLock>(box, s);
}

// Clue20_saw stands for the note in zoom20, which hangs in the yard and cannot be carried, so
// there is no obj_taken flag to wait for. The note prints the same kGaugeTarget that is set here.
rt::Placement gauge(rt::Rect box) {
  engine::GaugeLockParams g;
  g.puzzle = puzzle("puzzlesolved8", {"Clue20_saw"}, {}, {reward(8)}, 2);
  g.gauges = {{codes::kGaugeTarget, 12, {}, {}}};
  g.handCursor = true;
  return flagged<engine::GaugeLock>(box, g);
}

// Groups and spots are also what iner9 draws its picture from, so the Clue follows a change by
// itself. Six columns must stay in step with the 6 by 6 grid built there. The placement carries
// the name given in resetChild.
rt::Placement tapGrid(rt::Rect box) {
  engine::TapOnceGridParams t;
  t.puzzle = puzzle("puzzlesolved3", {"obj_taken3"}, {3}, {reward(25)}, 2);
  t.tiles = codes::kGridTiles;
  t.groups = codes::kGridGroups;
  t.resetChild = "box";
  t.spots = codes::kGridSpots;
  t.columns = 6;
  return named<engine::TapOnceGrid>("box", box, fitted(t, box));
}

// Hands over no item: the reward list is empty, and puzzlesolved15 itself is what opens the way
// on, both here and at keypadlid in the vault. The lid's flag open11 is also read by the subtitle
// of zoom35.
rt::Placement keypad(rt::Rect box) {
  engine::CodeKeypadParams k;
  k.puzzle = puzzle("puzzlesolved15", {"obj_taken13"}, {13}, {}, 13);
  k.puzzle.cover = {"open11", "movefun11", 1, "Lid"};
  k.puzzle.page = 2;
  k.puzzle.solved.scene = "main7";
  k.code = codes::kKeypad;
  k.winDelayMs = 300;
  // The opened state shows the way on to the last room, as the lid does from the vault, where the
  // code's display stood: the keys stay on that face, and the way on must not lie over them.
  return flagged<engine::CodeKeypad>(box, k, [](rt::Clip& c) {
    rt::Placement way = sceneButton(8, {20, 40, c.w - 40, 48}, "To the last room");
    // Limits the button to the last frame, so the way on cannot be tapped while the lock is still
    // shut. It has to be set before the placement is moved into the clip.
    way.from = way.to = c.totalFrames();
    c.place(std::move(way));
  });
}

// The Card sets obj_hit33 and plays the slot open up to the dials on page 6; frame 7 is the solved
// state. There is no reward, since puzzlesolved16 is the trigger of the exit clip in main8. The
// name "zm33" is the target of the Card's drop rule.
rt::Placement cardLock(rt::Rect box) {
  engine::DialLockParams d;
  d.puzzle = puzzle("puzzlesolved16", {"obj_taken17"}, {17}, {}, 7);
  auto& reader = d.puzzle.firstStage;
  reader.kind = engine::FirstStage::ItemTarget;  // the Card's drop rule plays it open
  reader.openFlag = "obj_hit33";
  reader.insertFrame = 2;
  reader.tappable = false;
  reader.caption = "Card slot";
  d.puzzle.page = 6;
  d.puzzle.solved.scene = "main8";
  d.dials = dials(codes::kCardDials);
  d.winDelayMs = 200;
  return named<engine::DialLock>("zm33", box, fitted(d, box));
}

// The three layers over the Blade: each tap lifts one, and the tap on the last hands the Blade
// over at once. Frame 1 only marks the layers seen, which the two dials in the vault wait for.
rt::Placement layers(rt::Rect box) {
  engine::MultiStepParams p;
  p.name = "layerview";
  p.caption = "Layers";
  p.stageCaptions = {"Three layers", "Two layers left", "One layer left", "Layers lifted"};
  p.firstRest = 2;
  // The flags do not run in the order of the taps: open22, open23, then open21. The last one means
  // that all layers are lifted, and the subtitle of zoom6 reads it so. Each stage gives the frame
  // it stops on (3, 4, 8), starting from rest on 2, and the captions number one more than the
  // stages.
  p.stages = {engine::PropStage::tap("open22", 3, "Lift the first"), engine::PropStage::tap("open23", 4, "Lift the second"),
              engine::PropStage::tap("open21", 8, "Lift the last: the Blade")};
  p.gives = {29, "obj_taken41"};
  p.unlocksAtStops = false;
  p.marksSeen = "Clue12_saw";
  p.width = box.w;
  p.height = box.h;
  return engine::multiStepProp(box, p);
}

rt::Placement board(engine::BoardParams p, rt::Rect box) { return flagged<engine::SlideBoard>(box, p); }

}  // namespace

// Names tie these views to the other tables. A "zoom" key must match the number listed by its room
// and the view named in a drop rule, and clip names such as "zm4" must match the rule's target;
// renaming one here alone cuts that link.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the cell
  v["zoom1"] = {backdrop("Number board", kCell, "Slide the numbers into the middle row, 1 to 7 from the left"),
                board(graphBoard(), {100, 88, 500, 330})};
  v["zoom2"] = {backdrop("Scratches", kCell), card("scratches", {150, 90, 400, 260}, "For the lidded box", runs(codes::kLidLock), 26)};
  v["zoom3"] = {backdrop("Lidded box", kCell), lidLock({150, 90, 400, 300})};
  // Name, count, first flag and item must agree with the SocketGroup for zm17 in the item table.
  // Two sockets from 17 use obj_hit17 and obj_hit18, and the Coin sockets go on from 19, so a
  // socket added here would run into theirs. Item 26 is the half Handcuff, got twice by cutting
  // the whole one in iner3.
  v["zoom4"] = {backdrop("Two sockets", kCell),
                socketStand("zm17", 2, 17, 2, "Handcuff sockets", 26, {pickup(24, {190, 160, 120, 90})})};
  v["zoom5"] = {backdrop("Tile grid", kCell, "Thirty-six tiles; the Clue of this room marks the right ones"),
                tapGrid({170, 88, 360, 340})};
  v["zoom6"] = {backdrop("Cracked wall", kCell,
                          stages("Three layers beside it; something sharp could cut through",
                                 {{"open21", "The layers are lifted; something sharp could cut through"}, {"obj_hit3", "Cut open"}})), [] {
                  engine::DropTargetParams wall;
                  // Set by dropping the Blade on zm3. The cell's passage2 waits for the same flag,
                  // so this cut is also what opens the way to the corridor.
                  wall.flag = "obj_hit3";
                  wall.frames = 92;
                  wall.caption = "Cracked wall";
                  wall.doneCaption = "Wall, cut open";
                  // The opening sends the game clip back to the cell just before its end.
                  wall.jumpFrame = 91;
                  wall.jumpLabel = "main1";
                  return engine::dropTarget("zm3", {260, 90, 420, 280}, wall);
                }(),
                layers({20, 90, 220, 280})};
  v["zoom41"] = {backdrop("Shelf", kCell), holder(1, 1, "Shelf", {200, 120, 300, 220}, {100, 80, 100, 80})};
  v["zoom42"] = {backdrop("Bed", kCell), lying("bed", 2, "Under the pillow")};
  v["zoom43"] = {backdrop("Floor", kCell), lying("floor", 3, "A loose tile")};

  // ---- the corridor
  v["zoom8"] = {backdrop("Five dials", kCorridor),
                dialLock(puzzle("puzzlesolved4", {}, {}, {reward(26)}, 2), codes::kZoom8Dials, {20, 90, 500, 260}),
                // A cover over the dials' frame: a tap lifts it for this visit; it stands open once they are solved.
                puzzleCover("cover9", {540, 300, 150, 80}, {"puzzlesolved4", 12, 13, {}, "Cover"})};
  // What drops is the Hammer, needed for the brick wall in zoom11 and the plank in zoom29. The
  // Knife stays with the player until the vault's rope is cut too, in whichever order.
  v["zoom9"] = {backdrop("Rope", kCorridor, until("A rope holds something up", {"obj_hit4"}, "Cut: what it held has dropped")),
                target("zm4", "obj_hit4", 16, "Rope", {pickup(7, {110, 150, 120, 70})})};
  v["zoom16"] = {backdrop("Chalk marks", kCorridor),
                 card("chalk", {130, 100, 440, 200}, "For the sixteen buttons",
                      {"1, 2, 3 ... up to " + std::to_string(codes::kSixteenSteps), "in turn"}, 34),
                 cover(4)};
  // The lock waits for the notice in zoom24 to have been seen, not for an item. That notice is in
  // the yard, so the player has to come back here from four rooms further on.
  v["zoom25"] = {backdrop("Three dials", kCorridor, "The numbers are on a notice in the yard"),
                 dialLock(puzzle("puzzlesolved10", {"Clue24_saw"}, {}, {reward(30)}, 2), codes::kZoom25Dials, kLock)};
  v["zoom44"] = {backdrop("Bench", kCorridor), lying("bench", 6, "Under the bench")};

  // ---- the workshop
  v["zoom7"] = {backdrop("Note board", kWorkshop), codeCard("note7", "For the five dials in the corridor", codes::kZoom8Dials),
                cover(3)};
  v["zoom10"] = {backdrop("Pinned note", kWorkshop),
                 codeCard("note10", "For the five dials in the vault", codes::kZoom26Dials)};
  // The button lies inside the target and leads through the hole. The workshop's "wallhole" opens
  // on the same obj_hit26, so both ways to the pump room appear after one blow.
  v["zoom11"] = {backdrop("Brick wall", kWorkshop, until("Loose bricks: a hammer would break through", {"obj_hit26"}, "Broken through")),
                 target("zm26", "obj_hit26", 25, "Brick wall", {sceneButton(5, {60, 150, 220, 50}, "To the pump room")})};
  v["zoom21"] = {backdrop("Gauge", kWorkshop, "The note for it hangs in the yard"), gauge(kLock)};

  // ---- the study
  v["zoom13"] = {backdrop("Arrow maze", kStudy, "Hold an arrow to steer the token to the goal"), arrowMaze({100, 88, 500, 340})};
  // Part of a chain across rooms: Clue 11 lies in the pump room's box (zoom12), and the reward
  // here, Clue 10, is the one the pipe in zoom15 waits for.
  v["zoom14"] = {backdrop("Five dials", kStudy, "They open only for their Clue"),
                 dialLock(puzzle("puzzlesolved6", {"obj_taken11"}, {11}, {reward(10)}, 2), codes::kZoom14Dials, kLock)};
  v["zoom17"] = {backdrop("Sixteen buttons", kStudy), sixteenButtons({150, 88, 400, 336})};
  v["zoom29"] = {backdrop("Plank", kStudy, until("Nailed fast: a hammer would break it", {"obj_hit27"}, "Broken away")),
                 target("zm27", "obj_hit27", 30, "Plank", {pickup(34, {110, 150, 120, 70})})};
  // The button finds the old lock by its name, "lockanim", so the two strings must stay equal.
  // Neither is given a flag or a pick-up here.
  v["zoom33"] = {backdrop("Lever", kStudy),
                 named<engine::AnimationClip>("lockanim", {200, 120, 300, 80},
                                              engine::AnimationClipParams{.last = 13, .caption = "Old lock", .width = 300, .height = 80, .lockFrame = 3}),
                 named<engine::PlainButton>("plainbutton1", {285, 230, 130, 44},
                                            engine::PlainButtonParams{.caption = "Pull", .width = 130, .height = 44},
                                            plays("lockanim"))};

  // ---- the pump room
  v["zoom12"] = {backdrop("Box", kPump),
                 renamed(engine::container(kProp, {"open10", 8, {}, {pickup(11, {40, 110, 110, 70}), pickup(20, {190, 110, 110, 70})}, "Box"}),
                         "container10")};
  v["zoom15"] = {backdrop("Pipe", kPump), pipeLock({110, 90, 480, 280})};
  v["zoom22"] = {backdrop("Two buttons", kPump, "The joined Clue tells the order"), twoButtons(kLock)};

  // ---- the yard
  v["zoom20"] = {backdrop("Gauge note", kYard),
                 card("gaugenote", {130, 100, 440, 200}, "For the gauge in the workshop",
                      {"Press until it reads " + std::to_string(codes::kGaugeTarget)}, 30)};
  // The five sockets use obj_hit6 to obj_hit10 and take item 24, which comes from pick-ups 24 to
  // 28: the sockets in zoom4, the tile grid, the dials in zoom8, the two buttons and the small
  // Pot.
  v["zoom23"] = {backdrop("Five sockets", kYard),
                 socketStand("zm6", 5, 6, 2, "Button sockets", 24, {pickup(29, {190, 160, 120, 90})})};
  v["zoom24"] = {backdrop("Notice", kYard), codeCard("note24", "For the three dials in the corridor", codes::kZoom25Dials), cover(5)};
  v["zoom28"] = {backdrop("Two-colour board", kYard, "Slide the reds down and the blues up"), board(colourBoard(), {150, 88, 400, 340})};
  v["zoom30"] = {backdrop("Six sockets", kYard),
                 socketStand("zm11", 6, 11, 2, "Handcuffs sockets", 25, {pickup(14, {190, 160, 120, 90})})};
  // The two numbers name the same Clue: pick-up 40 is item 28. They must not be evened out,
  // because obj_taken28 belongs to the Button in the small Pot. The reward, Clue 13, carries the
  // code of the keypad.
  v["zoom31"] = {backdrop("Six dials", kYard, "They open only for their Clue"),
                 dialLock(puzzle("puzzlesolved13", {"obj_taken40"}, {28}, {reward(13)}, 2), codes::kZoom31Dials, {20, 90, 660, 260})};
  v["zoom32"] = {backdrop("Painted sign", kYard), codeCard("note32", "For the two dials in the vault", codes::kZoom34Dials)};

  // ---- the vault
  v["zoom18"] = {backdrop("Rope", kVault, until("Another rope to cut", {"obj_hit5"}, "Cut: what it held has dropped")),
                 target("zm5", "obj_hit5", 14, "Rope", {pickup(23, {110, 150, 120, 70})})};
  // Here each socket takes its own item, 20 to 23, where the other stands take one item several
  // times. The box therefore opens through the check `ss`, which wants all four flags and zm22 on
  // frame 1 and then plays it from 2. Inside are the Tool and the key to the vault's keypad door.
  v["zoom19"] = {backdrop("Four sockets", kVault,
                          until("Four Objects open the box", {"obj_hit22", "obj_hit23", "obj_hit24", "obj_hit25"}, "The Objects opened the box")),
                 socketStand("zm22", 4, 22, 8, "Object box", 20,
                             {pickup(15, {60, 160, 150, 80}), pickup(16, {290, 160, 150, 80})})};
  // No flag is asked for, so the right numbers open it even if the pinned note in zoom10 was not
  // read.
  v["zoom26"] = {backdrop("Five dials", kVault, "The numbers are pinned up in the workshop"),
                 dialLock(puzzle("puzzlesolved11", {}, {}, {reward(31)}, 2), codes::kZoom26Dials, kLock)};
  v["zoom27"] = {backdrop("Bolt", kVault, until("A tool would turn it", {"obj_hit29"}, "Turned")),
                 target("zm29", "obj_hit29", 71, "Bolt", {pickup(32, {110, 150, 120, 70})})};
  v["zoom34"] = {backdrop("Two dials", kVault, "The numbers are painted on a sign in the yard"),
                 dialLock(puzzle("puzzlesolved14", {"Clue12_saw"}, {}, {reward(37)}, 2), codes::kZoom34Dials, kLock)};
  v["zoom35"] = {backdrop("Keypad", kVault,
                          Subtitle{[](const engine::LevelAccess& level) -> std::string {
                            // Solved is asked first: the lid's flag is set by then as well, and
                            // would otherwise still give "Enter the code".
                            if (level.flag("puzzlesolved15")) return "Open";
                            return level.flag("open11") ? "Enter the code" : "Open the lid";
                          }}), keypad({200, 88, 300, 340})};

  // ---- the last room
  v["zoom36"] = {backdrop("Bolt", kLast, until("A tool would turn it", {"obj_hit30"}, "Turned")),
                 target("zm30", "obj_hit30", 25, "Bolt", {pickup(38, {110, 150, 120, 70})})};
  v["zoom37"] = {backdrop("Chest", kLast),
                 renamed(engine::container(kProp, {"open12", 13, {}, {pickup(39, {115, 110, 110, 70})}, "Chest"}), "container12")};
  // The three coins are pick-ups 37 to 39, from the two dials, the bolt and the chest; they fill
  // obj_hit19 to obj_hit21. The Clue they free is the one the card lock waits for.
  v["zoom38"] = {backdrop("Coin sockets", kLast),
                 socketStand("zm19", 3, 19, 8, "Coin sockets", 27, {pickup(17, {190, 160, 120, 90})})};
  v["zoom39"] = {backdrop("Card lock", kLast, "A card opens it; its Clue sets the dials"), cardLock({110, 90, 480, 280})};
}

// The keys must match the innerViews table, which maps an item to its close-up. Close-ups that
// give something up are shut by the closeRules there, so a changed pick-up number has to be
// changed in that table too.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: the Pot", kCloseUp),
                renamed(engine::container(kProp, {"open1", 6, {}, {pickup(19, {115, 110, 110, 70})}, "Pot lid"}), "potlid1")};
  v["iner2"] = {backdrop("Close-up: the small Pot", kCloseUp),
                renamed(engine::container(kProp, {"open2", 13, {}, {pickup(28, {115, 110, 110, 70})}, "Pot lid"}), "potlid2")};
  // Both halves count as item 26 but keep their own flags. The close rule wants obj_taken35 and
  // obj_taken36 together, so the close-up stays open after the first half is taken.
  v["iner3"] = {backdrop("Close-up: the Handcuff", kCloseUp, until("A cutter would split it in two", {"obj_hit31"}, "Split in two")),
                target("zm31", "obj_hit31", 18, "Handcuff",
                       {pickup(35, {40, 150, 120, 70}), pickup(36, {180, 150, 120, 70})})};
  v["iner4"] = {backdrop("Close-up: the Map", kCloseUp),
                card("map", {110, 90, 480, 300}, "Eight rooms",
                     {"Cell - corridor - workshop", "workshop - study - yard", "workshop - pump room", "yard - vault - last room"}, 24)};
  v["iner5"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note11", "For the five dials in the study", codes::kZoom14Dials)};
  // Two frames are enough, as the drop rule shows frame 2 at once instead of playing. The
  // obj_hit32 it sets also lets the two buttons in the pump room work.
  v["iner6"] = {backdrop("Close-up: a torn Clue", kCloseUp, until("The other half fits here", {"obj_hit32"}, "Joined whole")),
                target("zm32", "obj_hit32", 2, "Half a Clue",
                       {card("note8", {10, 30, 320, 220}, "For the two buttons", runs(codes::kTwoButtons), 26)},
                       {180, 90, 340, 290})};
  v["iner7"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note28", "For the six dials in the yard", codes::kZoom31Dials,
                                                                 {100, 100, 500, 200})};
  v["iner8"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note13", "For the keypad in the vault", codes::kKeypad)};
  {
    // The grid of the tap tiles: 1 marks the first five, 2 the last four.
    std::vector<std::vector<std::string>> rows(6, std::vector<std::string>(6, "."));
    // Counts from 1 so that k can be compared with the group sizes, while the list is read at k -
    // 1. With groups of five and four, k = 1 to 5 write "1" and k = 6 to 9 write "2". The list
    // needs at least as many spots as the two groups add up to.
    for (int k = 1; k <= codes::kGridGroups[0] + codes::kGridGroups[1]; ++k) {
      const int spot = codes::kGridSpots[k - 1];
      // Spots count from 0 along the rows: spot 14 falls in row 2, column 2, as 14 / 6 = 2 and 14
      // % 6 = 2. A spot must lie between 0 and 35, or the index leaves the grid.
      rows[spot / 6][spot % 6] = k <= codes::kGridGroups[0] ? "1" : "2";
    }
    std::vector<std::vector<std::string>> cells;
    for (auto& r : rows) cells.push_back(r);
    v["iner9"] = {backdrop("Close-up: a Clue", kCloseUp, "Light every 1, then every 2"),
                  gridCard("note3", {200, 90, 300, 320}, "For the tile grid", cells, 44)};
  }
  v["iner10"] = {backdrop("Close-up: a Clue", kCloseUp), codeCard("note17", "For the card lock", codes::kCardDials)};
  // The count here, the text on the carried Clue and the length of the pipe's sequence all come
  // from kPipePresses.
  v["iner11"] = {backdrop("Close-up: a Clue", kCloseUp),
                 card("note10", {130, 100, 440, 200}, "For the pipe",
                      {"Pump it " + std::to_string(codes::kPipePresses) + " times"}, 34)};
}

}  // namespace levels::level15
