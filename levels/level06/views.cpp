// Level 6's close views: what each holds, and the clue cards that answer its puzzles; the two
// multi-step props; the close-ups of the carried notes, cards, bag and laptop.
#include "engine/caption_button.h"
#include "engine/container.h"
#include "engine/drop_target.h"
#include "engine/kinds/animation_clip.h"
#include "engine/kinds/colour_copy_grid.h"
#include "engine/socket_target.h"
#include "levels/kit/kit.h"
#include "levels/level06/codes.h"
#include "levels/level06/sections.h"
#include "levels/level06/puzzles.h"
#include "runtime/canvas.h"

namespace levels::level06 {

using namespace levels::kit;
namespace {

using engine::PropStage;

constexpr unsigned kCellar = 0xD8CCB4, kHall = 0xCCDDEA, kWorkshop = 0xEBDFC0, kLab = 0xDCD0E6, kExitHall = 0xD3E0C8;
const rt::Rect kPuzzle{100, 80, 500, 330};
const rt::Rect kChestBox{170, 80, 360, 320};
// Only the width and height are read, by hatch(). The room places the clip at its own kProp, also
// 180 by 210, so the two sizes have to change together.
const rt::Rect kHatchBox{540, 80, 180, 210};  // the hatch prop as it stands in the workshop

// Writes out the same vector that the lock is given, so a changed code shows up on its clue
// without further edits. The joined note in iner4 calls card() itself, because it is laid out
// inside a drop target and not in the whole view.
rt::Placement codeCard(const std::string& name, const std::string& heading, const std::vector<int>& code) {
  return card(name, {150, 100, 400, 200}, heading, {spaced(code)}, 44);
}

// The colour chart: the thirteen cells of the colour grid as they must end, in the grid's rows,
// each filled with its colour and named.
rt::Placement colourChart(rt::Rect box) {
  // The picture is drawn from codes::kPattern, the same data as the goal in colourGrid. The
  // factory and the art function capture nothing, so they can run after this call has returned.
  return {"colourchart",
          [] {
            auto c = std::make_shared<rt::Clip>("Picture");
            c->mouseEnabled = c->mouseChildren = false;
            c->art = [](const rt::Clip& clip, rt::Canvas& canvas) {
              const rt::Rect r = clip.localBox();
              canvas.fillRoundRect(r, 8, rt::Colour::hex(0xF4EBD0));
              canvas.strokeRoundRect(r, 8, rt::Colour::hex(0x20242C), 2);
              canvas.text("The colour grid, when it is right", {r.x, r.y + 6, r.w, 26}, 18, rt::Colour::hex(0x20242C),
                          rt::Align::Centre, true);
              const auto& palette = engine::ColourCopyGrid::defaultPalette();
              // Seven cells and their gaps must fit the width: at 440 this gives 420 / 7 - 6 = 54,
              // so the cap of 58 is not reached. The last cell of a full row then ends at 14 + 6 *
              // 60 + 54 = 428.
              const double size = std::min(58.0, (r.w - 20) / 7 - 6);
              for (std::size_t i = 0; i < codes::kPattern.size(); ++i) {
                const int face = codes::kPattern[i];
                // Seven to a row as in colourGrid, so the thirteen cells fall 7 and 6. Rows are
                // size + 30 apart to leave room for the name, which starts 2 under its cell and is
                // 22 high.
                const rt::Rect cell{r.x + 14 + (i % 7) * (size + 6), r.y + 44 + (i / 7) * (size + 30), size, size};
                // Face numbers start at 2 here, so face 2 takes palette entry 0; a smaller number
                // in the pattern would index before the start.
                canvas.fillRoundRect(cell, 6, rt::Colour::hex(palette[face - 2]));
                canvas.strokeRoundRect(cell, 6, rt::Colour::hex(0x20242C), 1.5);
                const std::string name = codes::colourName(face);
                // The label reaches 3 past its cell on each side, which makes it as wide as the
                // column pitch, so neighbouring names meet without overlapping.
                canvas.text(name, {cell.x - 3, cell.y + size + 2, size + 6, 22}, 13, rt::Colour::hex(0x20242C),
                            rt::Align::Centre, true);
              }
            };
            return c;
          },
          box, 1, 1, {}};
}

// One of the four Cards in their close-up, shown by the close-up's hide rules once taken.
rt::Placement cardPicture(int k) {
  // k runs from 1 to 4: x is 40, 202, 364 and 526, so the last card ends at 676. The hide rules in
  // addInnerViews refer to these clips by the names s1 to s4.
  const rt::Rect at{40.0 + (k - 1) * 162, 130, 150, 200};
  return card("s" + std::to_string(k), at, "Card " + std::to_string(k), {codes::kOrderFaces[k - 1]}, 30);
}

}  // namespace

engine::MultiStepParams chest() {
  engine::MultiStepParams p;
  p.name = "zm5";
  p.caption = "Chest";
  p.stageCaptions = {"Chest", "Object in the lid", "Lid turned once", "Lid turned twice"};
  // The stages are listed in playing order and their frames rise: 2 for the Object, then 7, 13 and
  // 19 for the turns. The last flag, open24, is also what zoom4's text watches.
  p.stages = {PropStage::dropJump(4, "obj_hit5", 2, "Object"), PropStage::tap("open22", 7, "Turn the lid"),
              PropStage::tap("open23", 13, "Turn it again"), PropStage::tap("open24", 19, "Once more")};
  // Centred across the chest: 360 / 2 - 45 = 135, so the area spans 135 to 225.
  p.tapBox = {kChestBox.w / 2 - 45, kChestBox.h / 2 - 40, 90, 90};
  p.width = kChestBox.w;
  p.height = kChestBox.h;
  return p;
}

engine::MultiStepParams hatch() {
  engine::MultiStepParams p;
  p.name = "zm2";
  p.caption = "Trapdoor";
  p.stageCaptions = {"Trapdoor", "Trapdoor, prised up"};
  // addTables takes rule 0 for the Crowbar and rule 1 for the Rope, so the order here matters, and
  // a further drop stage would need its own line in that list. The last flag, obj_hit3, also ends
  // the prop's flash in the workshop.
  p.stages = {PropStage::drop(13, "obj_hit2", 21, "Crowbar"), PropStage::drop(12, "obj_hit3", 24, "Rope")};
  p.contents = {sceneButton(4, {10, 80, kHatchBox.w - 20, 50}, "To the lab")};
  p.width = kHatchBox.w;
  p.height = kHatchBox.h;
  return p;
}

namespace {

// The chest open: the Magnet and a Button (their captions come from the item table, which only the
// places may read).
engine::MultiStepParams chestWithContents() {
  // chest() returns a fresh value, so the contents added here do not reach the parameters the drop
  // rules are made from.
  engine::MultiStepParams p = chest();
  p.contents = {pickup(5, {60, 150, 110, 80}), pickup(27, {190, 150, 110, 80})};
  return p;
}

}  // namespace

void addViews(engine::LevelSpec& s) {
  auto& v = s.places;

  // ---- the cellar
  v["zoom1"] = {backdrop("Drawer", kCellar), itemContainer("open6", 2, 3, "Drawer")};
  // The text and the target watch the same flag, so the line changes as the press-count card is
  // uncovered. The drop rule for the Chisel carries that flag too.
  v["zoom2"] = {backdrop("Plaster wall", kCellar, until("Something is written under the plaster", {"obj_hit4"}, "The plaster is off")),
                target("zm4", "obj_hit4", 17, "Plaster",
                       {card("pressclue", {20, 40, 300, 200}, "The press panel", {spaced(codes::kPresses), "presses"}, 38)})};
  v["zoom3"] = {backdrop("Press panel", kCellar, "Five buttons"), pressPanel({100, 100, 500, 220})};
  v["zoom4"] = {backdrop("Chest", kCellar,
                          stages("A lid with a slot", {{"obj_hit5", "The Object sits in the slot: turn the lid"}, {"open24", "The lid is open"}})), engine::multiStepProp(kChestBox, chestWithContents())};
  v["zoom5"] = {backdrop("Metal box", kCellar, until("Something metal rattles inside", {"obj_hit7"}, "Open")),
                target("zm7", "obj_hit7", 12, "Metal box", {pickup(6, {120, 110, 100, 90})})};
  v["zoom6"] = {backdrop("Key box", kCellar, until("Locked", {"obj_hit8"}, "Open")),
                target("zm8", "obj_hit8", 25, "Key box", {pickup(7, {120, 110, 100, 90})})};
  {
    engine::DropTargetParams door;
    door.flag = "obj_hit9";
    door.frames = 54;
    door.caption = "Door";
    // This button is the first way to the hall. With obj_hit9 set the cellar hides view 7 and
    // shows its own button to main2, so this one matters in the visit in which the door opens.
    door.contents = {sceneButton(2, {60, 110, 220, 60}, "To the hall")};
    v["zoom7"] = {backdrop("Door", kCellar, "Its latch is shaped like a spoon"), engine::dropTarget("zm9", {180, 90, 340, 280}, door)};
  }
  v["zoom8"] = {backdrop("Wall writing", kCellar, "High on the wall"),
                codeCard("wallcode", "For the covered lock in the hall", codes::kCoverLock)};
  // Objects 23 to 27 all give item 23, the Button; obj_taken26 is the flag that retires this view.
  v["zoom29"] = {backdrop("Shelf", kCellar), holder(1, 26, "Shelf")};
  v["zoom35"] = {backdrop("Four dials", kCellar), fourDials({130, 90, 440, 260})};

  // ---- the hall
  v["zoom9"] = {backdrop("Covered lock", kHall, "Five dials under a cover"), coverLock({110, 90, 480, 280})};
  v["zoom10"] = {backdrop("Four buttons", kHall, "It wants all four Cards with you"), orderLock({100, 100, 500, 200})};
  v["zoom13"] = {backdrop("Tile grid", kHall, "Sixteen tiles"), tileGrid({170, 76, 360, 350})};
  v["zoom16"] = {backdrop("Sketch", kHall, "For the tile box in the lab"),
                 gridCard("boxsketch", {170, 80, 360, 300}, "Tap 1, then the 2s, the 3s, the 4s", codes::boxPicture(), 60)};
  v["zoom19"] = {backdrop("Small cover", kHall, "Five dials under a cover"), buttonLock({110, 90, 480, 280})};
  v["zoom21"] = {backdrop("Cabinet", kHall), itemContainer("open11", 7, 16, "Cabinet")};

  // ---- the workshop
  v["zoom11"] = {backdrop("Crate", kWorkshop), itemContainer("open8", 2, 12, "Crate")};
  v["zoom12"] = {backdrop("Tile sketch", kWorkshop, "For the tile grid in the hall"),
                 gridCard("gridsketch", {170, 80, 360, 300}, "Tap each marked tile once", codes::gridPicture(), 60)};
  v["zoom18"] = {backdrop("Wall numbers", kWorkshop),
                 codeCard("buttoncode", "For the small cover in the hall", codes::kButtonLock)};
  // Five sockets from flag 15 are stated twice here and once more in the socket group of
  // addTables. All three must agree, or a placed Button would not match the socket the player
  // sees.
  v["zoom20"] = {backdrop("Socket board", kWorkshop, emptySockets(5, 15)),
                 socketStand("zm15", 5, 15, 2, "Socket board", 23, {pickup(15, {190, 160, 120, 90})})};
  v["zoom22"] = {backdrop("Two dials", kWorkshop, "It opens only for the joined note"), twoDials({200, 90, 300, 260})};
  v["zoom25"] = {backdrop("Five dials", kWorkshop), bagLock({110, 90, 480, 260})};
  v["zoom30"] = {backdrop("Inside the hatch", kWorkshop), holder(2, 17, "Hatch")};

  // ---- the lab
  v["zoom14"] = {backdrop("Colour chart", kLab), colourChart({140, 90, 440, 220})};
  v["zoom15"] = {backdrop("Colour grid", kLab, "Copy the colours"), colourGrid({100, 76, 500, 330})};
  v["zoom17"] = {backdrop("Tile box", kLab, "A lid over sixteen tiles"), groupGrid({170, 76, 360, 350})};
  v["zoom23"] = {backdrop("Card reader", kLab), cardReader({200, 76, 300, 350})};

  // ---- the exit hall
  v["zoom24"] = {backdrop("Peg board", kExitHall), pegBoard({150, 72, 400, 360})};
  v["zoom26"] = {backdrop("Drawer", kExitHall), itemContainer("open12", 2, 21, "Drawer")};
  v["zoom27"] = {backdrop("Exit keypad", kExitHall, "It opens only for the last note"), exitKeypad({200, 76, 300, 350})};
  // The exit hall's still views: shutters that open in two taps on barred glass, a painting that
  // swings aside on an empty niche, and a clock whose pendulum nothing sets going.
  v["zoom31"] = {backdrop("Window", kExitHall),
                 engine::container({200, 90, 300, 180}, {"open4", 3, {}, {}, "Shutters", {}, "open5"}),
                 sign("windowsign", {200, 300, 300, 40}, "Bars outside: no way out here", 18)};
  v["zoom32"] = {backdrop("Painting", kExitHall), engine::container({200, 90, 300, 180}, {"open26", 9, {}, {}, "Painting"}),
                 sign("paintingsign", {200, 300, 300, 40}, "A quiet lake at dusk; nothing behind it", 18)};
  v["zoom33"] = {backdrop("Clock", kExitHall),
                 named<engine::AnimationClip>("animation1", {275, 110, 150, 120}, engine::AnimationClipParams{4, "Pendulum", 150, 120}),
                 sign("clocksign", {200, 300, 300, 40}, "It stopped long ago", 18)};
  v["zoom34"] = {backdrop("Plant", kExitHall), sign("plantsign", {200, 200, 300, 40}, "Dry soil, nothing hidden", 18)};
}

void addInnerViews(engine::LevelSpec& s) {
  auto& v = s.places;
  v["iner1"] = {backdrop("Close-up: a note", kCloseUp), codeCard("note7", "For the four dials in the cellar", codes::kFourDials)};
  v["iner2"] = {backdrop("Close-up: the cards", kCloseUp, "Press the four buttons in the cards' order"),
                cardPicture(1), cardPicture(2), cardPicture(3), cardPicture(4)};
  v["iner3"] = {backdrop("Close-up: a note", kCloseUp), codeCard("note19", "For the five dials in the workshop", codes::kBagLock)};
  {
    // Half a note; the other half (Clue 16) fits on it.
    engine::DropTargetParams join;
    // The same flag is what twoDials requires, so one drop both shows the code and meets the
    // lock's condition.
    join.flag = "obj_hit11";
    join.frames = 2;
    join.caption = "Half a note";
    join.contents = {card("note17", {10, 10, 380, 200}, "For the two dials in the workshop",
                          {spaced(codes::kTwoDials)}, 44)};
    v["iner4"] = {backdrop("Close-up: a torn note", kCloseUp, until("The other half fits here", {"obj_hit11"}, "Joined whole")), engine::dropTarget("zm11", {150, 100, 400, 220}, join)};
  }
  v["iner5"] = {backdrop("Close-up: a note", kCloseUp), codeCard("note18", "For the card reader in the lab", codes::kCardReader)};
  // Taking the laptop sets obj_taken22, which changes this text and also meets the Bag's close
  // rule.
  v["iner6"] = {backdrop("Close-up: the bag", kCloseUp, until("Something is inside", {"obj_taken22"}, "Empty")),
                pickup(22, {300, 200, 120, 90})};
  v["iner7"] = {backdrop("Close-up: the laptop", kCloseUp),
                card("laptopscreen", {150, 100, 400, 200}, "On the screen", {"Battery low.", "Nothing more to see."}, 28)};
  v["iner8"] = {backdrop("Close-up: a note", kCloseUp), codeCard("note21", "For the exit keypad", codes::kExitKeypad)};

  // The cards' close-up shows only the cards already found.
  auto& cards = s.hideRules["iner2"];
  // Card k is item 7 + k: s1 is hidden until obj_taken8 is set, s4 until obj_taken11. The rules
  // are appended, so any already listed for iner2 stay in force.
  for (int k = 1; k <= 4; ++k) cards.push_back({engine::Condition::unless("obj_taken" + std::to_string(7 + k)), {"s" + std::to_string(k)}});
}

}  // namespace levels::level06
