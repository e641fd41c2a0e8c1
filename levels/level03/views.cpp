// Level 3's close views: what each holds and the clue cards that answer its puzzles; the book;
// the close-ups of the carried things.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/exit_clip.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level03/codes.h"
#include "levels/level03/sections.h"
#include "levels/level03/puzzles.h"

namespace levels::level03 {

using namespace levels::kit;
namespace {

constexpr unsigned kWorkshop = 0xE2D6C0, kHall = 0xCCDDEA, kStudy = 0xEBDFC0, kEngine = 0xD3E0C8,
                   kGatehouse = 0xE2CDBF, kCloseUp = 0xDDD5F0;

// Places the book in iner2 and also sizes its parameters, so the clip and its contents stay in
// step.
const rt::Rect kBookBox{170, 88, 360, 320};

// One of the two doors out: the Tool dropped on it plays it; its last frame ends the level.
rt::Placement exitDoor(const std::string& name, const std::string& flag, int frames) {
  // The door leaves input unlocked while it plays, and the flag passed in is the one its drop rule
  // sets.
  rt::Placement exit = engine::exitClip({200, 90, 300, 300},
                                        {.played = flag, .frames = frames, .locksInput = false, .caption = "Door out (a Tool opens it)"});
  // The name is set afterwards and must equal the drop rule's target, zm15 or zm16, for the Tool
  // to find the door.
  exit.name = name;
  return exit;
}

// A board's goal sketch.
rt::Placement goalCard(const std::string& name, rt::Rect box, const std::string& heading,
                       const std::vector<std::pair<int, int>>& grid, const std::vector<int>& goal,
                       const std::vector<std::string>& faces, double cell) {
  // Takes the same grid, goal and faces as the board it explains, so a layout changed in codes
  // changes both.
  return gridCard(name, box, heading, goalRows(grid, goal, faces), cell);
}

}  // namespace

// Used twice: iner2 builds the clip from these parameters and the tables make the stamp's drop
// rule from them. A flag or item changed here therefore reaches both.
engine::MultiStepParams book() {
  engine::MultiStepParams p;
  p.name = "zm12";
  p.caption = "Book";
  // Three stages need four captions: one before each stage and one for the finished book.
  p.stageCaptions = {"Book", "Open book", "Stamped book", "Book: its last page"};
  // The stages run in this order. The drop takes item 14, the inked seal, and not the plain seal,
  // item 11.
  p.stages = {engine::PropStage::tap("open1", 2, "Open it"), engine::PropStage::drop(14, "obj_hit12", 20, "Stamp it"),
              engine::PropStage::tap("open10", 21, "Turn the page")};
  // Its last page, once stamped and turned, gives the book lock's numbers.
  p.contents = {card("bookcode", {40, 50, kBookBox.w - 80, 200}, "For the book lock", {spaced(codes::kBookLock)}, 40)};
  // Centred near the lower edge: x is 360 / 2 - 60 = 120 and y is 320 - 90 = 230.
  p.tapBox = {kBookBox.w / 2 - 60, kBookBox.h - 90, 120, 70};
  p.width = kBookBox.w;
  p.height = kBookBox.h;
  return p;
}

// Fills the zoom places. For a view with a drop, the clip name and flag given here must match its
// drop rule in the tables, and the caption tests that same flag so that the text changes with the
// clip.
void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the workshop
  v["zoom1"] = {backdrop("Hook", kWorkshop), holder(1, 4, "Hook")};
  v["zoom2"] = {backdrop("Toolbox", kWorkshop, until("Tied up with a cord", {"obj_hit3"}, "The cord is cut")),
                target("zm3", "obj_hit3", 26, "Toolbox (tied with a cord)",
                       {pickup(1, {50, 120, 110, 90}), pickup(2, {180, 120, 110, 90})})};
  // obj_hit4 does double duty: it opens this panel on its button to the hall, and it brings up the
  // workshop's own button through the hide rule of main1.
  v["zoom3"] = {
      backdrop("Bolted panel", kWorkshop, until("Four bolts hold it", {"obj_hit4"}, "Unbolted and off")),
      jumpBack("zm4", "obj_hit4", 46, "Panel (bolted)", "main1", {sceneButton(2, {90, 110, 160, 60}, "To the hall")})};
  v["zoom5"] = {backdrop("Feeder board", kWorkshop, "Pieces come in at the top left, one at a time"),
                feederBoard({150, 88, 400, 340})};
  // The 3 is the pick-up inside, the Stamp pad; obj_taken3 then hides the drawer's view.
  v["zoom7"] = {backdrop("Drawer", kWorkshop),
                itemContainer("open7", 7, 3, "Drawer")};
  v["zoom15"] = {backdrop("Cabinet lock", kWorkshop, "Five dials"), cabinetLock({130, 90, 440, 260}),
                 sign("cabinetsign", {130, 360, 440, 30}, "Its numbers are on the Clue the hub board holds")};
  v["zoom17"] = {backdrop("Star board", kWorkshop, "Slide the pieces along the lines"), starBoard({180, 88, 340, 336})};

  // ---- the hall
  v["zoom4"] = {backdrop("Board sketch", kHall, "For the feeder board in the workshop"),
                goalCard("feedergoal", {190, 88, 320, 340}, "Where the pieces go", codes::feederGrid(),
                         codes::feederGoal(), codes::kFeederFaces, 60)};
  // No contents are given because the way on isn't here: the passage in the hall waits for the
  // same obj_hit10 and opens there.
  v["zoom8"] = {backdrop("Grate", kHall, until("Locked; the study lies beyond it", {"obj_hit10"}, "Open on the study")),
                jumpBack("zm10", "obj_hit10", 19, "Grate", "main2", {}, {200, 90, 300, 280}, "Open grate")};
  v["zoom10"] = {backdrop("Note by the door", kHall, "For the hall lock"),
                 card("hallnote", {150, 90, 400, 220}, "The hall lock", {spaced(codes::kHallLock)}, 48)};
  v["zoom11"] = {backdrop("Hall lock", kHall, "Five dials"), hallLock({130, 90, 440, 260})};
  // The face list is empty, as the star board sets no faces of its own either.
  v["zoom16"] = {backdrop("Star sketch", kHall, "For the star board in the workshop"),
                 goalCard("stargoal", {220, 80, 260, 300}, "Home", codes::kStarGrid, codes::kStarGoal, {}, 72)};
  v["zoom19"] = {backdrop("Covered panel", kHall, "Five buttons under a cover"), pressPanel({100, 100, 500, 240})};
  v["zoom21"] = {backdrop("Note on the chest", kHall, "For the chest lock in the gatehouse"),
                 card("chestnote", {150, 90, 400, 220}, "The chest lock", {spaced(codes::kChestLock)}, 48)};
  v["zoom26"] = {backdrop("Shelf", kHall), holder(2, 8, "Shelf")};
  v["zoom27"] = {backdrop("Corner", kHall), holder(3, 9, "Corner")};

  // ---- the study
  v["zoom6"] = {backdrop("Ring board", kStudy,
                         stages("An empty socket, and a board behind it",
                                {{"obj_hit5", "Slide the rings home"}, {"puzzlesolved2", "Solved"}})), ringBoard({110, 88, 330, 336}),
                goalCard("ringgoal", {470, 90, 220, 220}, "Home", codes::kRingGrid, codes::kRingGoal, {}, 56)};
  v["zoom9"] = {backdrop("Book lock", kStudy, "Four dials"), bookLock({150, 90, 400, 260}),
                sign("booksign", {150, 360, 400, 30}, "It opens only once the book was stamped")};
  v["zoom14"] = {backdrop("Hub board", kStudy, "Slide the pieces along the lines"), hubBoard({150, 88, 360, 340})};
  // The counts are written out by hand, unlike the other clues, so a change to the press counts in
  // codes must be repeated in these lines.
  v["zoom18"] = {backdrop("Chart", kStudy, "For the covered panel in the hall"),
                 card("presschart", {130, 88, 440, 300}, "Each button in one go",
                      {"1st: 5 presses", "2nd: 4 presses", "3rd: 6 presses", "4th: 3 presses", "5th: 5 presses"}, 30)};

  // ---- the engine room
  v["zoom12"] = {backdrop("Table lock", kEngine, "Five dials"), tableLock({130, 90, 440, 260}),
                 sign("tablesign", {130, 360, 440, 30}, "Its numbers show once the two Clues are laid together")};
  v["zoom13"] = {backdrop("Hub sketch", kEngine, "For the hub board in the study"),
                 goalCard("hubgoal", {200, 88, 300, 340}, "Home (mind 4, 5 and 6)", codes::kHubGrid, codes::kHubGoal, {}, 56)};
  // Four places counted from flag 6 give obj_hit6 to obj_hit9. The caption, the stand and the
  // Pistols' socket group each state this pair of numbers, and the three must agree.
  v["zoom20"] = {backdrop("Pistol rack", kEngine, stillUnfilled(4, 6, "empty place", "empty places", "Every place is filled")),
                 socketStand("zm6", 4, 6, 9, {"Pistol rack", {"place", "places"}}, 15, {pickup(12, {195, 160, 110, 90})})};
  // Reached through the locker in the engine room. Its three turns are the three tap stages of
  // mechanism().
  v["zoom25"] = {backdrop("Engine notes", kEngine, "Behind the locker door"),
                 card("enginenotes", {130, 90, 440, 240}, "The mechanism",
                      {"Put the Wheel on,", "then turn it", "three times."}, 34)};

  // ---- the gatehouse
  v["zoom22"] = {backdrop("Chest lock", kGatehouse, "Five dials"), chestLock({130, 90, 440, 260})};
  // Both doors take the same Tool, item 17, but have their own flags, so opening one doesn't mark
  // the other as open.
  v["zoom23"] = {backdrop("Left door", kGatehouse), exitDoor("zm15", "obj_hit15", 75)};
  v["zoom24"] = {backdrop("Right door", kGatehouse), exitDoor("zm16", "obj_hit16", 74),
                 // A lamp over the door that lights once it was opened; it ends nothing.
                 target("droptarget1", "obj_hit16", 39, "Lamp", {}, {540, 100, 120, 60}, "Lit lamp")};
}

// Adds the close-ups to the same places map. The keys must match the names the tables give to
// items 3, 8, 6, 10 and 16.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  // The pad gives pick-up 14, the inked seal the book needs; taking it also triggers the pad's
  // close rule.
  v["iner1"] = {backdrop("Close-up: the stamp pad", kCloseUp, until("A seal pressed in gives another", {"obj_hit11"}, "It gave a second seal")),
                target("zm11", "obj_hit11", 11, "Stamp pad", {pickup(14, {95, 90, 110, 90})}, {200, 100, 300, 260})};
  v["iner2"] = {backdrop("Close-up: the book", kCloseUp), engine::multiStepProp(kBookBox, book())};
  // The code card is part of the target's contents, so the numbers belong to the joined clue and
  // not to the torn one.
  v["iner3"] = {backdrop("Close-up: a torn clue", kCloseUp, until("Half of it is missing", {"obj_hit13"}, "Joined whole")),
                target("zm13", "obj_hit13", 2, "Torn clue",
                       {card("tablecode", {20, 40, 360, 200}, "For the table lock", {spaced(codes::kTableLock)}, 40)},
                       {150, 100, 400, 260})};
  // Needs no flag: the Clue is the hub board's reward, so carrying it is already the condition.
  v["iner4"] = {backdrop("Close-up: a clue", kCloseUp),
                card("cabinetcode", {150, 100, 400, 220}, "For the cabinet lock", {spaced(codes::kCabinetLock)}, 44)};
  // The Hammer's drop sets obj_hit14 and bares the Key; taking that, pick-up 13, triggers the
  // box's close rule.
  v["iner5"] = {
      backdrop("Close-up: the box", kCloseUp, until("Nailed shut", {"obj_hit14"}, "Broken open")),
      target("zm14", "obj_hit14", 21, "Box (nailed shut)", {pickup(13, {95, 90, 110, 90})}, {200, 100, 300, 260})};
}

}  // namespace levels::level03
