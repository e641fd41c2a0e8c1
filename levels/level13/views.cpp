// Level 13's close views: what each holds, and the clue cards that answer its puzzles; the
// close-ups of the twelve carried things, where the clue items show their codes.
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/colour_copy_grid.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level13/codes.h"
#include "levels/level13/new_kinds.h"
#include "levels/level13/puzzles.h"
#include "levels/level13/sections.h"

namespace levels::level13 {

using namespace levels::kit;
namespace {

// One backdrop colour for each room, in room order 1 to 8, and one shared by the close-ups of
// carried things. A new view takes the colour of the room it is listed under.
constexpr unsigned kCell = 0xE3D6C0, kHall = 0xCFDDEA, kStudy = 0xDCE6D0, kWorkshop = 0xE8DCC4,
                   kGallery = 0xD6DEEE, kLibrary = 0xEAD8D8, kCellar = 0xD6E2D6, kWayOut = 0xE2DCC8,
                   kCloseUp = 0xE6DDF2;
// The three shared boxes are centred on x = 350: 110 + 480 / 2, 130 + 440 / 2 and 180 + 340 / 2.
// kPuzzle serves many dial and button panels and kBoard both the swap and the slide board, so
// changing one moves every view that uses it.
const rt::Rect kPuzzle{110, 90, 480, 280};
const rt::Rect kBoard{130, 60, 440, 370};
const rt::Rect kTarget{180, 90, 340, 280};

// The numbers come in as a vector from codes::, not as typed text, so a card follows when its
// constant is changed. The default box is centred on x = 350 like the shared boxes above.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code,
                       rt::Rect box = {150, 110, 400, 200}, const char* gap = "  ") {
  return card(name, box, heading, {spaced(code, gap)}, 40);
}

rt::Placement drawer(const std::string& flag, int frames, int object, const std::string& caption) {
  return itemContainer(flag, frames, object, caption, {200, 110, 300, 240}, {100, 90, 100, 80});
}

rt::Placement stand(const std::string& name, int k, int first, int item, int reward, const std::string& caption) {
  return socketStand(name, k, first, 2, caption, item, {pickup(reward, {190, 160, 120, 90})});
}

// The colours the colour copy wants, by name, s1 first.
std::vector<std::string> colourLines() {
  // A goal value counts from 2: value 2 picks names[0] and value 4 picks names[2], so a value
  // below 2 would read before the start of the list.
  const auto& names = engine::ColourCopyGrid::defaultNames();
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t k = 0; k < codes::kColourGoal.size(); ++k) {
    line += (line.empty() ? "" : ", ") + std::to_string(k + 1) + " " + names[codes::kColourGoal[k] - 2];
    // A line is handed over only after cells 3, 6, 9 and so on. The goal's length therefore has to
    // be a multiple of three, or the last cells would not reach the card.
    if (k % 3 == 2) {
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

// The sixteen dials as they stand, two rows of eight: a dial's position, or "-" for any.
std::vector<std::string> sixteenLines() {
  // Dials 1 to 8 give index 0 and dials 9 to 16 give index 1, so these two headings must exist
  // before the loop appends to them; dial 9 is the first after "bottom:". A dial missing from the
  // map is one whose position does not matter.
  std::vector<std::string> lines{"top:", "bottom:"};
  for (int dial = 1; dial <= codes::kSixteenDialCount; ++dial) {
    auto it = codes::kSixteenDials.find(dial);
    lines[(dial - 1) / 8] += " " + (it == codes::kSixteenDials.end() ? std::string("-") : std::to_string(it->second));
  }
  lines.push_back("(-: any position)");
  return lines;
}

}  // namespace

// The Acid stage comes before the Cloth stage, each with a flag of its own. Width and height
// repeat the 400 by 200 box that zoom19 places the board in, and the card at x 10, 380 wide, is
// laid out for that size, so change them together.
engine::MultiStepParams stainedBoard() {
  engine::MultiStepParams p;
  p.name = "zm5";
  p.caption = "Stained board";
  p.stages = {engine::PropStage::drop(25, "obj_hit5", 13, "Acid"), engine::PropStage::drop(15, "obj_hit21", 30, "Cloth")};
  // Wiped clean, the board shows the order of room 5's four buttons.
  p.contents = {card("orderclue", {10, 30, 380, 160}, "Press the four buttons", {spaced(codes::kPressOrder, " ")}, 26)};
  p.width = 400;
  p.height = 200;
  return p;
}

// Fills s.places by view name. Each entry is a list that starts with the backdrop, followed by the
// puzzle, card or target that belongs on it. The names are plain strings, so a renamed view has to
// be renamed wherever it is looked up.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- room 1
  v["zoom1"] = {backdrop("Two dials", kCell, "They open once the clue pieces are joined"), handcuffDials(kPuzzle)};
  v["zoom2"] = {backdrop("Six dials", kCell, "They open once the clue pieces are joined"), pieceDials(kPuzzle)};
  v["zoom3"] = {backdrop("Cabinet", kCell, "Twelve dials behind a door"), twelveDials({60, 80, 580, 320})};

  // ---- room 2
  v["zoom4"] = {backdrop("Maze", kHall), heldArrowMaze({100, 40, 0, 0})};
  v["zoom5"] = {backdrop("Left keypad", kHall, "Five digits open the left door"), leftKeypad({200, 64, 300, 366})};
  v["zoom6"] = {backdrop("Right keypad", kHall, "Five digits open the right door"), rightKeypad({200, 64, 300, 366})};
  // The caption waits for obj_hit4, the same flag the target is given, so the text turns to
  // "Broken open" together with the box. Changing the flag in one place only would part the two.
  v["zoom11"] = {backdrop("Locked box", kHall, until("It wants a heavy blow", {"obj_hit4"}, "Broken open")),
                 target("zm4", "obj_hit4", 22, "Locked box", {pickup(9, {120, 110, 100, 90})})};

  // ---- room 3
  v["zoom7"] = {backdrop("Columns", kStudy), stackColumns({100, 40, 0, 0})};
  v["zoom13"] = {backdrop("Note", kStudy, "For the five dials in room 5"),
                 codeCard("fivecard", "Five dials", codes::kFiveDials)};
  v["zoom27"] = {backdrop("Grid", kStudy), countGrid({100, 40, 0, 0})};
  {
    engine::SocketTargetParams cups = sockets(5, 18, 2, 500, "Cup holder", 29, {pickup(11, {190, 160, 120, 90})});
    // Adds one flag per cupFlags() entry, behind those sockets() may have put there; an entry of
    // 20 becomes "obj_hit20". This has to be finished before cups is passed to socketTarget()
    // below.
    for (int f : cupFlags()) cups.flags.push_back("obj_hit" + std::to_string(f));
    v["zoom33"] = {backdrop("Cup holder", kStudy, "Five cups"), engine::socketTarget("zm18", {100, 90, 500, 290}, cups)};
  }

  // ---- room 4
  v["zoom9"] = {backdrop("Drawer", kWorkshop), drawer("open11", 8, 41, "Drawer")};
  // The answer is on the card in iner12, which draws codes::kCabinetDials.
  v["zoom10"] = {backdrop("Six dials", kWorkshop, "The drawer's Clue opens them"), cabinetDials(kPuzzle)};
  v["zoom12"] = {backdrop("Shelf dials", kWorkshop, "The broken box's Clue opens them"), shelfDials(kPuzzle)};
  v["zoom16"] = {backdrop("Colour card", kWorkshop, "For the colour cells in room 6"),
                 card("colourcard", {110, 100, 480, 230}, "Cells 1 to 6", colourLines(), 26)};
  v["zoom18"] = {backdrop("Low drawer", kWorkshop), drawer("open13", 12, 15, "Low drawer")};
  v["zoom26"] = {backdrop("Three dials", kWorkshop), threeDials(kPuzzle)};
  // The heading "Three dials" is also used in zoom25, but the two cards serve different puzzles:
  // this one draws kBulletDials for zoom35 in room 7, while the dials in zoom26, listed just
  // above, belong to zoom25's kThreeDials.
  v["zoom34"] = {backdrop("Note", kWorkshop, "For the three dials in room 7"),
                 codeCard("bulletcard", "Three dials", codes::kBulletDials)};

  // ---- room 5
  v["zoom8"] = {backdrop("Lamps", kGallery), lampTriplePanel({100, 40, 0, 0})};
  v["zoom14"] = {backdrop("Five dials", kGallery), fiveDials(kPuzzle)};
  // The order is shown on the stained board of zoom19, two rooms on, once both of its stages are
  // done.
  v["zoom20"] = {backdrop("Four buttons", kGallery, "Press them in the right order"), pressOrder(kPuzzle)};
  v["zoom21"] = {backdrop("Object stand", kGallery, "Five Objects"), stand("zm13", 5, 13, 27, 16, "Object stand")};
  v["zoom30"] = {backdrop("Note", kGallery, "For the four dials in this room"),
                 codeCard("fourcard", "Four dials", codes::kFourDials)};
  v["zoom31"] = {backdrop("Four dials", kGallery), fourDials(kPuzzle)};
  v["zoom37"] = {backdrop("Gate keypad", kGallery, "Five digits open the iron gate"), gateKeypad({200, 64, 300, 366})};

  // ---- room 6
  v["zoom17"] = {backdrop("Colour cells", kLibrary, "Tap the last cell to change its colour"), colourCopy(kPuzzle)};
  // As with the locked box, caption and target have to name the same flag, here obj_hit22.
  v["zoom22"] = {backdrop("Small box", kLibrary, until("It has a keyhole", {"obj_hit22"}, "Open")),
                 target("zm22", "obj_hit22", 19, "Small box", {pickup(19, {120, 110, 100, 90})})};
  v["zoom23"] = {backdrop("Swap board", kLibrary, "Swap any two tiles"), swapBoard(kBoard)};
  v["zoom25"] = {backdrop("Note", kLibrary, "For the three dials in room 4"),
                 codeCard("threecard", "Three dials", codes::kThreeDials)};
  v["zoom29"] = {backdrop("Shelf", kLibrary), holder(1, 37, "Shelf")};

  // ---- room 7
  v["zoom19"] = {backdrop("Stain", kCellar, "Something is written under it"), engine::multiStepProp({150, 110, 400, 200}, stainedBoard())};
  v["zoom24"] = {backdrop("Slide board", kCellar, "Tap a piece beside the hole"), slideBoard(kBoard)};
  // The positions are listed in iner7, on the card made by sixteenLines().
  v["zoom28"] = {backdrop("Sixteen dials", kCellar, "The laid-together Clues open them"), sixteenDials({60, 90, 580, 280})};
  v["zoom32"] = {backdrop("Cupboard dials", kCellar), cupboardDials(kPuzzle)};
  v["zoom35"] = {backdrop("Three dials", kCellar), bulletDials(kPuzzle)};
  v["zoom36"] = {backdrop("Handcuff stand", kCellar, "Four Handcuffs"), stand("zm6", 4, 6, 28, 20, "Handcuff stand")};

  // ---- room 8
  v["zoom38"] = {backdrop("Long box", kWayOut, "A long stick would lever it open"),
                 target("zm23", "obj_hit23", 34, "Long box", {pickup(22, {120, 110, 100, 90})})};
  {
    // The Handle turns the lock; on frame 13 the game goes back to room 8, where the exit plays.
    engine::DropTargetParams lock;
    lock.flag = "obj_hit24";
    // Frame 13 has to exist for the jump to be reached, so frames must not fall below jumpFrame.
    lock.frames = 14;
    lock.caption = "Exit lock";
    lock.jumpFrame = 13;
    // The label is matched by its text, so it has to stay equal to the name room 8 goes by.
    lock.jumpLabel = "main8";
    v["zoom39"] = {backdrop("Exit lock", kWayOut, "It wants a Handle"), engine::dropTarget("zm24", kTarget, lock)};
  }
}

// Writes only "iner" names, while addViews() writes only "zoom" names, and neither reads the
// other's entries, so the two can run in either order.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  {
    // The fourth clue piece: the other three fit into it; joined, they show the six dials' code.
    engine::SocketTargetParams join = sockets(3, 10, 2, 400, "Clue piece", 2, {codeCard("piececode", "Six dials", codes::kPieceDials, {10, 110, 380, 120})});
    // stillUnfilled() is given the same 3 and 10 as sockets() above, so that the caption counts
    // the sockets that are really on the view. Change both together.
    v["iner1"] = {backdrop("Close-up: a clue piece", kCloseUp,
                           stillUnfilled(3, 10, "piece is missing", "pieces are missing", "The clue is whole")),
                  engine::socketTarget("zm10", {150, 100, 400, 240}, join)};
  }
  // Twelve numbers have to fit on one line, hence the 620 wide card and a gap of one space instead
  // of the default two.
  v["iner2"] = {backdrop("Close-up: an Object", kCloseUp, "Another Object fits in it"),
                codeCard("twelvecode", "The cabinet's twelve dials", codes::kTwelveDials, {40, 90, 620, 110}, " "),
                target("zm25", "obj_hit25", 3, "Object", {pickup(24, {100, 50, 100, 90})})};
  // back() is the target only because it stands last in the list above; a placement added behind
  // it would get this box instead. The card ends at y = 90 + 110 = 200, so starting at 210 keeps
  // the target clear of the code.
  v["iner2"].back().box = {200, 210, 300, 170};
  v["iner3"] = {backdrop("Close-up: the maze's Clue", kCloseUp),
                card("hallcodes", {110, 100, 480, 230}, "The hall's keypads",
                     {"left: " + spaced(codes::kHallLeftCode, ""), "right: " + spaced(codes::kHallRightCode, "")}, 36)};
  v["iner4"] = {backdrop("Close-up: a Clue", kCloseUp),
                codeCard("shelfcode", "Shelf dials in room 4", codes::kShelfDials, {110, 110, 480, 200})};
  // Repeats the two boxes of drawer() instead of calling it, so a change of layout there does not
  // reach the bottle.
  v["iner5"] = {backdrop("Close-up: the Acid bottle", kCloseUp, "Its cap unscrews"),
                engine::container({200, 110, 300, 240}, {"open2", 17, {}, {pickup(25, {100, 90, 100, 80})}, "Cap"})};
  // These rows are typed here and not taken from codes::, so a different goal for the swap board
  // has to be entered here as well.
  v["iner6"] = {backdrop("Close-up: a Clue", kCloseUp),
                card("swapclue", {110, 100, 480, 220}, "For the swap board in room 6", {"1 2 3", "4 5 6", "7 8 9"}, 34)};
  {
    engine::DropTargetParams join;
    join.flag = "obj_hit29";
    join.frames = 2;
    join.caption = "A Clue with holes: another Clue fits on it";
    // The card is part of the target's contents and not of the view, so the code belongs to the
    // joined Clue. It ends at 10 + 460 = 470 across and 34 + 206 = 240 down, inside the 480 by 250
    // target.
    join.contents = {card("sixteencode", {10, 34, 460, 206}, "Sixteen dials in room 7", sixteenLines(), 28)};
    v["iner7"] = {backdrop("Close-up: a Clue", kCloseUp), engine::dropTarget("zm29", {110, 90, 480, 250}, join)};
  }
  v["iner8"] = {backdrop("Close-up: a Clue", kCloseUp),
                codeCard("cupboardcode", "Cupboard dials in room 7", codes::kCupboardDials)};
  v["iner9"] = {backdrop("Close-up: a Clue", kCloseUp),
                codeCard("gatecode", "The iron gate's keypad", codes::kGateCode, {150, 110, 400, 200}, "")};
  v["iner10"] = {backdrop("Close-up: the Pistol", kCloseUp, "It is not loaded"),
                 target("zm26", "obj_hit26", 13, "Pistol", {pickup(26, {120, 110, 100, 90})})};
  v["iner11"] = {backdrop("Close-up: the Handcuff clue", kCloseUp),
                 codeCard("handcuffcode", "Two dials in room 1", codes::kHandcuffDials)};
  v["iner12"] = {backdrop("Close-up: a Clue", kCloseUp),
                 codeCard("cabinetcode", "Six dials in room 4", codes::kCabinetDials, {110, 110, 480, 200})};
}

}  // namespace levels::level13
