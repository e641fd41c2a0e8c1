// Level 4's close views: what each holds and the clue cards that answer its puzzles; the wheel;
// the close-ups of the carried clues, the Ball and the Bottle.
#include "engine/container.h"
#include "engine/kinds/scene_switch.h"
#include "engine/pickup.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level04/codes.h"
#include "levels/level04/sections.h"
#include "levels/level04/puzzles.h"

namespace levels::level04 {

using namespace levels::kit;  // the levels' shared parts
namespace {

using kit::backdrop;
using kit::card;
using kit::gridCard;
using kit::sign;

// One background colour for each room, passed to backdrop by all of that room's views, so a close
// view keeps the tint of the room it belongs to.
constexpr unsigned kStudy = 0xE3D6C2, kWorkshop = 0xCFDDE8, kOffice = 0xDCD2E8, kPlayroom = 0xD6E6CF;

// Shared by wheel(), which sizes the prop and centres its tap box from it, and by the zoom26
// entry, which places the prop with it. Moving or resizing the wheel is done here alone.
const rt::Rect kWheelBox{170, 84, 360, 320};

}  // namespace

// Called twice: zoom26 builds the prop from it, and addTables makes the drop rule for the Wheel
// from it. Both calls must give the same values, or the drop would no longer fit the prop it lands
// on, so keep this free of anything that changes between calls.
engine::MultiStepParams wheel() {
  using engine::PropStage;
  engine::MultiStepParams p;
  p.name = "zm17";
  p.caption = "Axle";
  // One caption more than there are stages: the first is for the bare axle, and each finished
  // stage moves on by one. With six stages that makes seven; a new stage needs its caption here
  // too.
  p.stageCaptions = {"Axle", "Wheel on the axle", "Wheel turned once", "Wheel turned twice", "Wheel turned three times",
                     "Wheel turned four times", "Wheel turned five times"};
  // The first stage is the drop of item 12, the Wheel; the other five are taps that set open11 to
  // open15 in turn. The numbers rise from stage to stage (2, 7, 14, 22, 30, 40), and the cue's 39
  // falls between the last two, so it belongs to the last turn. The playroom's way out is
  // triggered by open15.
  p.stages = {PropStage::dropJump(12, "obj_hit17", 2, "Wheel"), PropStage::tap("open11", 7, "Turn the wheel"),
              PropStage::tap("open12", 14, "Turn it again"),   PropStage::tap("open13", 22, "Again"),
              PropStage::tap("open14", 30, "Once more"),      PropStage::tap("open15", 40, "Last turn")};
  // Turned five times, the wheel opens the way out in the playroom.
  p.cues = {engine::FrameCue::sceneJump(39, "main4")};
  // Measured inside the prop, not the view: 360 / 2 - 50 = 130 and 320 / 2 - 45 = 115, a 100 by
  // 100 square in the middle, 5 lower than the exact centre.
  p.tapBox = {kWheelBox.w / 2 - 50, kWheelBox.h / 2 - 45, 100, 100};
  p.width = kWheelBox.w;
  p.height = kWheelBox.h;
  return p;
}

// Fills the entries zoom1 to zoom31. The number in a name ties a view to its button in the rooms'
// view lists, and the drop rules in tables.cpp find their targets by the pair of view name and
// prop name, such as zoom2 and zm1. Renaming either side alone breaks the link.
void addViews(engine::LevelSpec& s) {
  // A reference, so the assignments below land in the level's own table.
  auto& v = s.places;

  // ---- the study
  v["zoom1"] = {backdrop("Desk drawer", kStudy),
                engine::container({200, 100, 300, 260},
                                  {"open3", 7, {}, {engine::pickup(6, {100, 110, 100, 90}, "Blade")}, "Drawer"})};
  // The Blade from zoom1 is dropped on zm1 and sets obj_hit1, which both opens the box and changes
  // the subtitle. Two things lie inside, so their boxes stand side by side: x 50 to 160 and 180 to
  // 290.
  v["zoom2"] = {
      backdrop("Corded box", kStudy, until("Tied shut with a thick cord", {"obj_hit1"}, "Cut open")),
      target("zm1", "obj_hit1", 21, "Box tied with a cord",
             {engine::pickup(1, {50, 110, 110, 90}, "Hammer"), engine::pickup(2, {180, 110, 110, 90}, "Clue")})};
  // The flag in emptyWhen belongs to pick-up 3, the Tool inside; if the contents change, this flag
  // must change with them.
  engine::ContainerParams box{"open4", 9, {}, {engine::pickup(3, {100, 100, 100, 90}, "Tool")}, "Small box"};
  box.emptyWhen = "obj_taken3";
  v["zoom3"] = {backdrop("Small box", kStudy), engine::container({200, 100, 300, 260}, box)};
  // Either latch may open first.
  const Subtitle latches = [](const engine::LevelAccess& level) -> std::string {
    // obj_hit2 comes from the Tool's drop, obj_hit3 from the Key's. The case with both set has to
    // be tested first, as the test for the left latch alone would also match it and still speak of
    // a closed keyhole.
    const bool left = level.flag("obj_hit2"), keyhole = level.flag("obj_hit3");
    if (left && keyhole) return "Both open";
    if (left) return "The left latch is open; a keyhole";
    if (keyhole) return "A left latch; the keyhole is open";
    return "A left latch and a keyhole";
  };
  // Two drop targets share this view, so each has its own box: x 60 to 340 and 365 to 645, with a
  // gap of 25 between them.
  v["zoom4"] = {
      backdrop("Two latches", kStudy, latches),
      target("zm2", "obj_hit2", 50, "Left latch", {engine::pickup(5, {85, 110, 110, 90}, "Ball")}, {60, 100, 280, 270}),
      target("zm3", "obj_hit3", 32, "Keyhole", {engine::pickup(4, {85, 110, 110, 90}, "Book")}, {365, 100, 280, 270})};
  // The digits are read from codes::kLid, not typed, so a new code reaches this card by itself.
  v["zoom5"] = {backdrop("Picture", kStudy, "For the lid of the Ball"),
                card("lidcode", {170, 100, 360, 200}, "Under the lid", {spaced(codes::kLid)}, 48)};
  v["zoom6"] = {backdrop("Tile lock", kStudy, "Six tiles"), tileLock({70, 100, 560, 250})};
  // open7 is also the flag that turns the study's wall panel to its open caption and triggers the
  // gate holding the workshop button, so the three must keep the same name.
  engine::SceneSwitchParams lever{"open7", "main1", "", 2, 0, "Lever", 220, 240};
  // The placement is written out by hand. The factory captures lever by value because it can run
  // after this function has returned, when the local is gone. The box's 220 by 240 repeats the
  // size given to the lever; change both together.
  v["zoom27"] = {backdrop("Hidden panel", kStudy, "A lever in the wall"),
                 {"open7", [lever] { return std::make_shared<engine::SceneSwitch>(lever); }, {240, 110, 220, 240}, 1, 1, {}}};
  // Pick-ups 19 to 23 all give item 19, the stacking Button. Each has its own number, so one can
  // be taken without the others; the Toolbox and the Windowsill use 20 and 21 in the same way.
  v["zoom29"] = {backdrop("Desk top", kStudy), holder(1, 19, "Desk top")};

  // ---- the workshop
  v["zoom7"] = {backdrop("Button box", kWorkshop, "Ten buttons"), orderedPress({150, 90, 400, 240}),
                sign("presssign", {150, 345, 400, 30}, "It answers only whoever carries the right note")};
  v["zoom8"] = {backdrop("Cabinet", kWorkshop, "Five dials"), cabinetLock({130, 100, 440, 250})};
  v["zoom9"] = {backdrop("Notice board", kWorkshop, "For the tile board in the playroom"),
                gridCard("tilegoal", {210, 80, 280, 300}, "Any two tiles swap",
                         {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14", "15", "16"}}, 56)};
  v["zoom12"] = {backdrop("Poster", kWorkshop, "For the safe in the office"),
                 card("safecode", {150, 100, 400, 200}, "The safe", {spaced(codes::kSafe)}, 46)};
  v["zoom28"] = {backdrop("Shelf", kWorkshop), sign("shelfsign", {200, 200, 300, 40}, "Only dust and old paint tins", 18)};
  v["zoom30"] = {backdrop("Toolbox", kWorkshop), holder(2, 20, "Toolbox")};

  // ---- the office
  v["zoom10"] = {backdrop("Door", kOffice),
                 engine::container({220, 90, 260, 290},
                                   {"open5", 6, {}, {engine::pickup(11, {80, 120, 100, 90}, "Bottle")}, "Cupboard door"})};
  v["zoom11"] = {backdrop("Gauges", kOffice, "Six gauges, six buttons"), gaugeLock({90, 90, 520, 280})};
  v["zoom13"] = {backdrop("Safe", kOffice, "Five dials"), safeLock({130, 100, 440, 250})};
  // The Hammer's drop sets obj_hit15. The 23 is a pick-up number, not an item number: the pick-up
  // map turns it into item 19, a Button.
  v["zoom14"] = {backdrop("Glass case", kOffice, until("Something lies behind the glass", {"obj_hit15"}, "The glass is broken")),
                 target("zm15", "obj_hit15", 24, "Glass case", {engine::pickup(23, {95, 110, 110, 90}, "Button")},
                        {200, 90, 300, 280})};
  // The count 5 and the 6 after it appear in the subtitle, in the stand and in the SocketGroup for
  // zm6 in tables.cpp, and must agree in all three. The Access Card is what the filled panel
  // gives.
  v["zoom15"] = {
      backdrop("Button panel", kOffice, emptySockets(5, 6)),
      socketStand("zm6", 5, 6, 8, "Button panel", 19, {engine::pickup(10, {190, 160, 120, 90}, "Access Card")})};
  // Nothing lies inside, hence the empty list. The work is done by obj_hit16, which the check `ss`
  // waits for and which triggers the gate to the playroom in the office.
  v["zoom16"] = {backdrop("Card reader", kOffice, until("It waits for a card", {"obj_hit16"}, "It took the card")),
                 target("zm16", "obj_hit16", 6, "Card reader", {}, {230, 100, 240, 260}, "Card reader: accepted")};
  // The ranges leave out their end: 0 to 3 gives three presses and 3 to 5 two, the first five. The
  // playroom's note goes on with 5 to 8 and 8 to 10, so the two cards cover the ten presses
  // without overlap.
  v["zoom19"] = {backdrop("Wall note", kOffice, "For the colour buttons in the playroom"),
                 card("colours1", {110, 100, 480, 200}, "First five presses",
                      {codes::faces(codes::kButtonFaces, codes::kButtons, 0, 3), codes::faces(codes::kButtonFaces, codes::kButtons, 3, 5)}, 32)};
  v["zoom24"] = {backdrop("Photo", kOffice, "The dolls on their stand"),
                 card("dollorder", {90, 100, 520, 200}, "Left to right",
                      {codes::faces(codes::kDollFaces, codes::kDollOrder, 0, 2), codes::faces(codes::kDollFaces, codes::kDollOrder, 2, 4)},
                      40)};
  v["zoom31"] = {backdrop("Windowsill", kOffice), holder(3, 21, "Windowsill")};

  // ---- the playroom
  v["zoom17"] = {backdrop("Deal board", kPlayroom, "Eight places, one piece at a time"), dealBoard({90, 90, 520, 320})};
  v["zoom18"] = {backdrop("Tile board", kPlayroom, "Sixteen tiles"), swapBoard({180, 84, 340, 340})};
  v["zoom20"] = {backdrop("Note", kPlayroom, "For the colour buttons"),
                 card("colours2", {110, 100, 480, 200}, "Last five presses",
                      {codes::faces(codes::kButtonFaces, codes::kButtons, 5, 8), codes::faces(codes::kButtonFaces, codes::kButtons, 8, 10)}, 32)};
  v["zoom21"] = {backdrop("Colour buttons", kPlayroom, "Ten presses: the wall note, then the note here"),
                 buttonSequence({110, 100, 480, 220})};
  v["zoom22"] = {backdrop("Tally", kPlayroom, "Chalked by the chest"),
                 card("chestcode", {150, 100, 400, 200}, "The chest", {spaced(codes::kChest)}, 46)};
  v["zoom23"] = {backdrop("Chest", kPlayroom, "Five dials"), chestLock({130, 100, 440, 250})};
  // The stand opens once the dolls stand in the photo's order and the photo has been seen; until
  // then a doll can be taken back.
  const Subtitle stand = [](const engine::LevelAccess& level) -> std::string {
    // Starts from whether the photo in zoom24 was seen, so dolls in the right order are not enough
    // by themselves.
    bool open = level.flag("Clue24_saw");
    // Slots count from 1 and the order list from 0, hence k - 1. Testing open in the loop
    // condition matters: the body assigns to open, so without it a later matching slot would wipe
    // out an earlier mismatch or the unseen photo.
    for (int k = 1; k <= static_cast<int>(codes::kDollOrder.size()) && open; ++k)
      open = level.state("hitauto" + std::to_string(k)).asNumber() == codes::kDollOrder[static_cast<std::size_t>(k - 1)];
    return open ? "Open: the dolls stand in order" : "Four slots; tap a doll to take it back";
  };
  v["zoom25"] = {backdrop("Doll stand", kPlayroom, stand), dollStand({90, 90, 520, 310})};
  // Both flags are set by wheel()'s stages, obj_hit17 by the drop and open15 by the last tap. The
  // taps between them leave the subtitle as it is.
  v["zoom26"] = {backdrop("Axle", kPlayroom,
                          stages("An axle without its wheel",
                                 {{"obj_hit17", "The wheel is on: turn it"}, {"open15", "Turned home: the way out is open"}})), engine::multiStepProp(kWheelBox, wheel())};
}

// These open from carried items through innerViews in tables.cpp, and the number is not the
// item's: the Book is item 4 but opens iner3, and the Bottle, item 11, opens iner5.
void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  constexpr unsigned kCloseUp = 0xE6DDF2;
  // The instruction is plain text, not built from codes.h, so a change to the button box's rule
  // has to be made here by hand.
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp),
                card("pressnote", {110, 100, 480, 240}, "For the button box in the workshop",
                     {"Keep this note and press", "1 to 9 in order. Never 10."}, 28)};
  v["iner2"] = {backdrop("Close-up: the Ball", kCloseUp, "A lid with four dials under it"), lidLock({150, 90, 400, 280})};
  v["iner3"] = {backdrop("Close-up: the Book", kCloseUp),
                card("tilepage", {80, 100, 540, 220}, "The tile lock, left to right",
                     {codes::faces(codes::kTileFaces, codes::kTiles, 0, 3), codes::faces(codes::kTileFaces, codes::kTiles, 3, 6)},
                     34)};
  v["iner4"] = {backdrop("Close-up: a note", kCloseUp),
                card("cabinetnote", {150, 100, 400, 220}, "For the cabinet", {spaced(codes::kCabinet)}, 46)};
  // The Crowbar is dropped here on zm5, inside a close-up. Once pick-up 14 is taken, the close
  // rule in tables.cpp removes the Bottle itself.
  v["iner5"] = {backdrop("Close-up: the Bottle", kCloseUp, until("Its cap is stuck fast", {"obj_hit5"}, "The cap is off")),
                target("zm5", "obj_hit5", 23, "Stuck cap", {engine::pickup(14, {95, 110, 110, 90}, "Clue")},
                       {200, 90, 300, 280})};
  v["iner6"] = {backdrop("Close-up: a note", kCloseUp),
                card("gaugenote", {110, 100, 480, 220}, "Keep this for the gauges",
                     {spaced(codes::kGauges)}, 46)};
  v["iner7"] = {backdrop("Close-up: a note", kCloseUp),
                card("dealnote", {90, 100, 520, 240}, "For the deal board in the playroom",
                     {"Keep this note; put each piece", "on the place of its number."}, 28)};
}

}  // namespace levels::level04
