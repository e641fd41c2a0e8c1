// Level 11's close views: what each holds and the clue cards that answer its puzzles; the two
// multi-step props; the close-ups of the carried clues, the Book and the chains.
#include "engine/art.h"
#include "engine/container.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level11/codes.h"
#include "levels/level11/machine.h"
#include "levels/level11/sections.h"
#include "levels/level11/puzzles.h"

namespace levels::level11 {

using namespace levels::kit;
namespace {

using engine::PropStage;

// One backdrop colour for each room's views; a view moved to another room needs the matching
// colour here.
constexpr unsigned kHall = 0xD8CCB4, kStore = 0xCCDDEA, kLibrary = 0xEBDFC0, kStudy = 0xDCD0E6,
                   kWorkshop = 0xD3E0C8, kAttic = 0xE6D6C8;

// Each drawer needs an open flag of its own, or opening one would open another. The contents are
// placed relative to the drawer's box: in zoom5 the two pick-ups span x 40 to 140 and 160 to 260
// of its 300.
rt::Placement drawer(const std::string& flag, int frames, std::vector<rt::Placement> contents,
                     const std::string& caption) {
  return engine::container({200, 90, 300, 280}, {flag, frames, {}, std::move(contents), caption});
}

// A door whose opening sends the player back to the hall, where its passage now stands open.
rt::Placement door(const std::string& name, const std::string& flag, const std::string& caption) {
  // The name and flag must match the door's drop rule in tables.cpp. The same flag opens the
  // passage in the hall and hides this view's button there, so all of these change together.
  return jumpBack(name, flag, 21, caption, "main1", {}, kPropBox, engine::art::inState("Open", caption));
}

// A code on a note: the dials in order, "dial 1: 7" and so on (a 1 means "leave it").
std::vector<std::string> dialLines(const std::vector<int>& code) {
  std::vector<std::string> lines{spaced(code)};
  // The remark is added once, however many dials it applies to: {7, 1, 4, 1} gives two lines, {7,
  // 3, 4} only one.
  if (std::find(code.begin(), code.end(), 1) != code.end()) lines.push_back("(1: leave that dial as it is)");
  return lines;
}

// Callers pass the same constants from codes.h that the locks are built from, so a changed code
// reaches the card and its lock at once.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code) {
  return card(name, {130, 100, 440, 220}, heading, dialLines(code), 40);
}

}  // namespace

// Leaves the contents empty, since addViews adds the Key to its own copy. Only the drop stage
// yields a drop rule, so the chain's rule has index 0 although it is the second stage.
engine::MultiStepParams chainBox() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Chain box";
  // One caption more than there are stages: one before the first stage, then one after each.
  p.stageCaptions = {"Chain box", "Chain box, cover open", "Chain box, chain in"};
  p.stages = {PropStage::tap("open4", 13, "Open the cover"), PropStage::drop(14, "obj_hit2", 30, "Cycle chain")};
  p.width = kPropBox.w;
  p.height = kPropBox.h;
  return p;
}

// The stage order sets the indexes that addTables relies on: rule 0 is the Tool and rule 1 the
// Hammer, whose use is replaced there. A drop stage added in front would shift that replacement
// onto the wrong item.
engine::MultiStepParams bicycle() {
  engine::MultiStepParams p;
  p.name = "zm17";
  p.caption = "Bicycle";
  p.stageCaptions = {"Bicycle", "Bicycle, chain loosened", "Bicycle, chain knocked free"};
  p.stages = {PropStage::drop(4, "obj_hit17", 8, "Tool"), PropStage::drop(5, "obj_hit18", 29, "Hammer")};
  p.width = kPropBox.w;
  p.height = kPropBox.h;
  return p;
}

// Fills s.places with one list for each close view, its backdrop first. Prop names and flags here
// must agree with the drop rules in tables.cpp, and pick-up numbers with the taken flags in
// rules.cpp.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the hall
  v["zoom1"] = {backdrop("Drawer", kHall), drawer("open3", 10, {pickup(1, {100, 110, 100, 90})}, "Drawer")};
  v["zoom2"] = {backdrop("Four dials", kHall, "The numbers are on the Clue from the drawer"), doorLock({130, 90, 440, 260})};
  v["zoom3"] = {backdrop("Left door", kHall, until("Locked: it takes a Key", {"obj_hit1"}, "Open")), door("zm1", "obj_hit1", "Left door")};
  {
    engine::MultiStepParams box = chainBox();
    box.contents = {pickup(3, {120, 120, 100, 90})};
    // The captions follow the order in which the flags are set. Once the chain is in, both flags
    // hold.
    v["zoom4"] = {backdrop("Chain box", kHall,
                           stages("A cover, and a gap for a chain", {{"open4", "The cover is open: a gap for a chain"}, {"obj_hit2", "The chain is in"}})), engine::multiStepProp(kPropBox, box)};
  }
  v["zoom8"] = {backdrop("Right door", kHall, until("Locked: it takes another Key", {"obj_hit3"}, "Open")), door("zm3", "obj_hit3", "Right door")};

  // ---- the store room
  v["zoom5"] = {backdrop("Drawer", kStore),
                drawer("open5", 13, {pickup(4, {40, 110, 100, 90}), pickup(5, {160, 110, 100, 90})}, "Drawer")};
  v["zoom18"] = {backdrop("Note: five dials", kStore), codeCard("note18", "For the five dials in the attic", codes::kFiveDials)};
  v["zoom19"] = {backdrop("Note: three dials", kStore), codeCard("note19", "For the three dials in the attic", codes::kThreeDials)};
  v["zoom20"] = {backdrop("Note: four dials", kStore), codeCard("note20", "For the four dials in the attic", codes::kFourDials)};
  // Object 18 gives item 15, the Object, through the pick-up map. The view's button stays until
  // both the Magnet and this Object are taken.
  v["zoom22"] = {backdrop("Crate", kStore, until("Nailed shut: a Hammer would break it", {"obj_hit15"}, "Broken open")),
                 target("zm15", "obj_hit15", 19, "Crate", {pickup(6, {40, 110, 110, 90}), pickup(18, {180, 110, 110, 90})})};

  // ---- the library
  v["zoom9"] = {backdrop("Five dials", kLibrary, "The study's two notes tell the numbers"), clothLock({110, 90, 480, 260})};
  v["zoom11"] = {backdrop("Shelf lock", kLibrary, "The numbers are on the plate in the study"), shelfLock({110, 90, 480, 260})};
  v["zoom12"] = {backdrop("Board sketch", kLibrary, "For the slide board in the study"),
                 gridCard("boardsketch", {190, 76, 320, 330}, "Gather each letter in its block", codes::boardPicture(), 44)};
  // The count of 3, the first flag number 11 and item 16 repeat the SocketGroup for zm11 in
  // tables.cpp. If they differ, dropped Buttons and the board no longer agree on which sockets are
  // filled.
  v["zoom25"] = {backdrop("Button board", kLibrary, emptySockets(3, 11)),
                 socketStand("zm11", 3, 11, 12, "Button board", 16, {pickup(9, {190, 160, 120, 90})},
                             kSocketStandBox, codes::kSocketFrames)};

  // ---- the study: the zoom9 lock's code is written in two halves
  const auto& cloth = codes::kClothLock;
  // The dots stand for the numbers on the other note: two here, three in zoom7. The fixed indexes
  // expect exactly five dials; a sixth number would appear on neither note.
  v["zoom6"] = {backdrop("Note on the wall", kStudy),
                card("note6", {150, 100, 400, 200}, "Five dials, first part", {spaced({cloth[0], cloth[1], cloth[2]}) + "  .  ."}, 40)};
  v["zoom7"] = {backdrop("Note on the desk", kStudy),
                card("note7", {150, 100, 400, 200}, "Five dials, last part", {".  .  .  " + spaced({cloth[3], cloth[4]})}, 40)};
  // The plate holds a card instead of a pick-up, so its view is hidden by puzzlesolved3. Wiping it
  // sets obj_hit4, which the shelf lock also requires: knowing the numbers is not enough to open
  // it.
  v["zoom10"] = {backdrop("Plate", kStudy, until("Too dusty to read: a Cloth would wipe it", {"obj_hit4"}, "Wiped clean")),
                 target("zm4", "obj_hit4", 19, "Dusty plate",
                        {card("platecode", {20, 40, 300, 200}, "For the shelf lock", {spaced(codes::kShelfLock)}, 38)})};
  // The square box keeps the cells of the 6 x 6 board square, 348 / 6 = 58 to a side.
  v["zoom13"] = {backdrop("Slide board", kStudy, "Move a piece into a free place next to it"), slideBoard({176, 72, 348, 348})};
  v["zoom14"] = {backdrop("Press note", kStudy),
                 card("pressnote", {130, 100, 440, 200}, "The press panel in the workshop",
                      {spaced(codes::kPresses), "presses, each button in one go"}, 34)};
  v["zoom16"] = {backdrop("Small safe", kStudy, until("Locked: it takes a Key", {"obj_hit5"}, "Open")),
                 target("zm5", "obj_hit5", 15, "Small safe", {pickup(10, {120, 110, 100, 90})})};
  // The product has to be object 20, because Machine looks up its child as object20. The grid's
  // card is here as well, which is why the view also stays until puzzlesolved10.
  v["zoom24"] = {backdrop("Machine", kStudy, until("A slot for a Button", {"obj_hit22"}, "It has run on the Button")),
                 machine({40, 90, 360, 280}, pickup(20, {130, 120, 100, 90})),
                 gridCard("gridsketch", {420, 90, 270, 150}, "Tile grid: tap each X once", codes::gridPicture(), 34)};

  // ---- the workshop
  v["zoom15"] = {backdrop("Press panel", kWorkshop, "Four buttons"), pressLock({100, 100, 500, 220})};
  v["zoom17"] = {backdrop("Tool case", kWorkshop, "The numbers are on the Clue from the small safe"), caseLock({110, 90, 480, 260})};
  v["zoom23"] = {backdrop("Drawer", kWorkshop), drawer("open6", 6, {pickup(12, {100, 110, 100, 90})}, "Drawer")};
  // Solving the grid takes away item 12, the Button that runs the machine, so the machine cannot
  // be run after that.
  v["zoom27"] = {backdrop("Tile grid", kWorkshop, "It works once the machine has run"), tapGrid({100, 120, 500, 200})};

  // ---- the attic
  v["zoom21"] = lockGroup();
  // lockGroup returns only the locks and the box, so the backdrop is put in front here. They must
  // share one view, since each lock plays the box as its sibling `puz`.
  v["zoom21"].insert(v["zoom21"].begin(), backdrop("Box of three locks", kAttic));
  v["zoom26"] = {backdrop("Cabinet", kAttic, "The numbers are in the Book"), finalCabinet()};
}

// Fills the close-ups of carried items; s.innerViews in tables.cpp ties each name to its item, for
// example item 10 to iner2.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a clue", kCloseUp), codeCard("clue1", "For the four dials in the hall", codes::kDoorLock)};
  v["iner2"] = {backdrop("Close-up: a clue", kCloseUp), codeCard("clue10", "For the tool case in the workshop", codes::kCaseLock)};
  v["iner3"] = {backdrop("Close-up: the Book", kCloseUp), codeCard("book", "For the cabinet in the attic", codes::kCabinetLock)};
  {
    engine::MultiStepParams bike = bicycle();
    // The chains nest: the close-up of item 7 yields item 13, whose close-up in iner5 yields item
    // 14, the chain that fits the box in zoom4.
    bike.contents = {pickup(13, {120, 120, 100, 90})};
    v["iner4"] = {backdrop("Close-up: a Cycle chain", kCloseUp,
                           stages("A chain on a toy bicycle: loosen it, then knock it free",
                                  {{"obj_hit17", "The chain is loose: now knock it free"}, {"obj_hit18", "The chain is knocked free"}})),
                  engine::multiStepProp(kPropBox, bike)};
  }
  // Once object 14 is taken from here, the close rule for item 13 removes the chain this close-up
  // belongs to.
  v["iner5"] = {backdrop("Close-up: a Cycle chain", kCloseUp,
                         until("A steel link is stuck inside: a Magnet would pull it", {"obj_hit19"}, "The Magnet pulled the link out")),
                target("zm19", "obj_hit19", 2, "Stuck link", {pickup(14, {120, 110, 100, 90})})};
}

}  // namespace levels::level11
