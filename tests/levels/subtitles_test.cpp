// What a place and the things in it say of themselves follow the flags those things set: a count
// of empty places falls as they fill, a box, door or sack that was shut says it is open once it is,
// a thing that fills or opens in stages says the stage it stands at, and a note about a thing says
// how that thing is now. Each place is laid out cleanly in each of these states.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level01/level01_route.h"
#include "level02/level02_route.h"
#include "level03/level03_route.h"
#include "level04/level04_module.h"
#include "level05/level05_route.h"
#include "level06/level06_route.h"
#include "level07/level07_route.h"
#include "level08/level08_route.h"
#include "level09/level09_route.h"
#include "level10/level10_route.h"
#include "level11/level11_route.h"
#include "level12/level12_route.h"
#include "level13/level13_route.h"
#include "level14/level14_route.h"
#include "level15/level15_route.h"
#include "level_session.h"
#include "runtime/headless/layout_check.h"

namespace levels::test {
namespace {

// One row is one state of one place: the level, the flags and stored fields that put it there, and
// the texts expected and no longer expected. The rows fill it by position, so a field inserted in
// the middle would shift the values of the rows below. A new one belongs at the end with a
// default, as `stored` has. A row that needs a late field spells out the ones before it:
// DollStandTwoDollsIn passes nullptr for `stale` and true for `laidOut` to reach `stored`.
struct Said {
  // Ends up in the test's own name and is also handed to the layout check. It must therefore be
  // unique in the table and made of letters, digits or underscores, or GoogleTest refuses the
  // suite when it registers the rows.
  const char* name;
  // Held as a function, not as a built module: the test body calls it, so each row gets a module
  // of its own and the table itself builds none.
  std::function<LevelModule()> module;
  // A label of the game clip, such as "zoom7", "main4" or "iner5". The test jumps straight to it
  // and then compares it with the label the game reports, so it has to match exactly.
  const char* place;
  // Setting a flag here skips the tap or drag that would set it in play, so a row lists the
  // earlier stages too. IronGateOpen names obj_hit5 for the lock and obj_hit25 for the wheel
  // before open6, open7 and open8. An empty list shows the place as a bare continue leaves it, as
  // in IronGateLocked.
  std::vector<std::string> flags;  // set, in this order, before the place is shown
  // Compared for equality with single texts on the stage, in no particular order: "Open" is not
  // met by "Open panel". A place that words its state in two texts lists both, as BasinPoured does
  // for the title and the line beside it.
  std::vector<std::string> says;   // texts it shows, each whole
  // Also matched whole, which lets an old text contain the new one: HatchEveryObjectIn wants "Open
  // hatch" and rules out "Open hatch: four Objects". Left null, nothing is ruled out.
  const char* stale = nullptr;     // what it said before, which it no longer shows
  // Whether the state is laid out on its own: not when play has ended over it, nor with a
  // reward still to take, whose own look is checked with the items.
  bool laidOut = true;
  // For states held as numbers in the level store and not as flags. The doll stand reads four of
  // them, hitauto1 to hitauto4: with 1, 2, 5, 5 it says two of four slots are filled, with 4, 3,
  // 2, 1 that every slot is filled but it is still shut. DollStandOpen needs both kinds, the four
  // numbers and the flag Clue24_saw.
  std::vector<std::pair<std::string, double>> stored = {};  // level store fields seeded before the load
};

// Rows for the same place follow it through its stages. The gun case in zoom7 goes from "Three
// empty slots" with obj_hit16 set to "Every slot is filled" with obj_hit16 to obj_hit19. A `stale`
// text is often what another row expects in `says`: IronGateUnlocked rules out the line
// IronGateLocked looks for. When a level's wording changes, update both, because a `stale` text
// that no longer exists anywhere passes without checking anything. Rows do not depend on each
// other, so they can be added or moved freely.
const Said kSaid[] = {
    {"GunCaseCountsDown", level1Module, "zoom7", {"obj_hit16"}, {"Three empty slots"}},
    {"GunCaseFilled", level1Module, "zoom7", {"obj_hit16", "obj_hit17", "obj_hit18", "obj_hit19"},
     {"Every slot is filled"}},
    {"PedestalTakesItsThing", level1Module, "zoom8", {"obj_hit2"}, {"In its place"}},
    {"CoinBoxLastSlot", level1Module, "zoom21", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
     {"One empty coin slot"}},
    {"NailedBoxBeforeTheBlow", level3Module, "iner5", {}, {"Nailed shut"}},
    {"NailedBoxBrokenOpen", level3Module, "iner5", {"obj_hit14"}, {"Broken open"}},
    {"SackCut", level5Module, "zoom5", {"obj_hit5"}, {"Cut open"}},
    {"SocketPanelCountsDown", level5Module, "zoom12", {"obj_hit19", "obj_hit20"}, {"One empty socket"}},
    {"LockedBoxOpened", level10Module, "zoom11", {"obj_hit4"}, {"Open"}},
    {"LeftDoorLocked", level11Module, "zoom3", {}, {"Locked: it takes a Key"}},
    {"LeftDoorOpened", level11Module, "zoom3", {"obj_hit1"}, {"Open"}},
    {"DiamondSlotsFilled", level12Module, "zoom22", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
     {"Every Diamond slot is filled"}, nullptr, false},
    {"SmallBoxWithAKeyhole", level13Module, "zoom22", {}, {"It has a keyhole"}},
    {"SmallBoxOpened", level13Module, "zoom22", {"obj_hit22"}, {"Open"}},
    {"PlankBrokenAway", level15Module, "zoom29", {"obj_hit27"}, {"Broken away"}},
    {"KeypadUnderItsLid", level15Module, "zoom35", {}, {"Open the lid"}},
    {"KeypadLidLifted", level15Module, "zoom35", {"open11"}, {"Enter the code"}},
    {"KeypadSolved", level15Module, "zoom35", {"open11", "puzzlesolved15"}, {"Open"}},
    // A drop target that holds nothing says what it is once done, not how it opens.
    {"PanelShutSaysHowItOpens", level10Module, "zoom2", {}, {"Panel (a Tool opens it)"}},
    {"PanelOpened", level10Module, "zoom2", {"obj_hit2"}, {"Open panel"}, "Panel (a Tool opens it)"},
    {"CardReaderAccepted", level10Module, "zoom8", {"obj_hit3"}, {"Card reader: accepted"},
     "Card reader (an Access card)"},
    // A prop worked through its stages says the stage it stands at.
    {"IronGateLocked", level2Module, "zoom29", {}, {"A keyhole, a wheel socket and a handle"}},
    {"IronGateUnlocked", level2Module, "zoom29", {"obj_hit5"}, {"Unlocked: a wheel socket and a handle"},
     "A keyhole, a wheel socket and a handle"},
    {"IronGateWheelOn", level2Module, "zoom29", {"obj_hit5", "obj_hit25"}, {"The wheel is on: turn the handle"}},
    {"IronGateOpen", level2Module, "zoom29", {"obj_hit5", "obj_hit25", "open6", "open7", "open8"}, {"Open"}},
    {"RingBoardSocketFilled", level3Module, "zoom6", {"obj_hit5"}, {"Slide the rings home"},
     "An empty socket, and a board behind it"},
    {"RingBoardSolved", level3Module, "zoom6", {"obj_hit5", "puzzlesolved2"}, {"Solved"}},
    {"SocketPanelInsideOneIn", level5Module, "zoom12", {"obj_hit19"}, {"One of three sockets filled"},
     "Each socket takes an Object"},
    {"MachineWaitsForAButton", level11Module, "zoom24", {}, {"A slot for a Button"}},
    {"MachineHasRun", level11Module, "zoom24", {"obj_hit22"}, {"It has run on the Button"}, "A slot for a Button"},
    {"MachineAtRestAfterItsRun", level11Module, "zoom24", {"obj_hit22"}, {"Machine stopped"},
     "Machine: a Button fits the slot"},
    {"RopeOnTheHook", level5Module, "main4", {"obj_hit7", "obj_hit3"}, {"Rope on the hook"}, "Hook (for a rope)"},
    // A thing filled part by part counts what is in; once full it says so, with no tag on its name.
    {"GunCaseOneSlotIn", level1Module, "zoom7", {"obj_hit16"}, {"Gun case: one of four slots filled"}},
    {"GunCaseEverySlotIn", level1Module, "zoom7", {"obj_hit16", "obj_hit17", "obj_hit18", "obj_hit19"},
     {"Gun case: every slot filled"}, "Open gun case"},
    {"ChessBoardTwoSquaresIn", level2Module, "zoom19", {"obj_hit11", "obj_hit12"}, {"Chess board: two of five squares filled"}},
    {"CoinSlotsOneIn", level5Module, "main4", {"obj_hit9"}, {"Coin slots: one of two slots filled"}},
    {"TornNoteOnePieceIn", level9Module, "iner2", {"obj_hit17"},
     {"Torn note: one of three pieces filled", "Two pieces missing: drop them on"}, "Drop the pieces on it"},
    {"TornNoteWhole", level9Module, "iner2", {"obj_hit17", "obj_hit18", "obj_hit19"},
     {"The note, whole again", "Whole again"}, "Open torn note"},
    {"ExitOneDiamondIn", level9Module, "main4", {"obj_hit15"},
     {"Exit: one of two Diamond slots filled", "One Diamond still to go in"}, "The exit takes two Diamonds"},
    {"HatchThreeObjectsIn", level11Module, "main5", {"obj_hit6", "obj_hit7", "obj_hit8"},
     {"Hatch: three of four sockets filled"}, "Hatch: four Objects"},
    {"HatchEveryObjectIn", level11Module, "main5", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9"}, {"Open hatch"},
     "Open hatch: four Objects"},
    {"PistolSocketsFull", level14Module, "zoom22", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14", "obj_hit15"},
     {"Pistol sockets: every socket filled"}, "Open pistol sockets"},
    {"ButtonFrameTwoButtonsIn", level2Module, "zoom21", {"obj_hit20", "obj_hit21"},
     {"Two of four sockets filled", "Two empty sockets"}, "Four buttons belong here"},
    {"SlideBoardOneButtonIn", level8Module, "zoom23", {"obj_hit17"}, {"One of two sockets filled"},
     "Two buttons belong here"},
    {"ConveyorBeltOneObjectIn", level14Module, "zoom3", {"obj_hit22"}, {"One of two sockets filled"}, "Fill the sockets"},
    {"PegBoardOneButtonIn", level14Module, "zoom23", {"obj_hit18"}, {"One of two sockets filled"}, "Fill the sockets"},
    {"StarBoardCountsDown", level8Module, "zoom15", {"obj_hit3"}, {"Four empty star-shaped holes"},
     "Five star-shaped holes"},
    {"BirdStandCountsDown", level9Module, "zoom17", {"obj_hit11"}, {"Three places for Birds"}},
    {"ButtonBoxFull", level9Module, "zoom24", {"obj_hit6", "obj_hit7", "obj_hit8", "obj_hit9", "obj_hit10"},
     {"Every Button is in place"}},
    {"CupHolderCountsItsOwnFlags", level13Module, "zoom33", {"obj_hit27"}, {"Four cups to go"}},
    {"HandcuffStandCountsDown", level13Module, "zoom36", {"obj_hit6"}, {"Three Handcuffs to go"}},
    // A thing that opens in stages names the stage it stands at.
    {"IronGateUnlockedSaysSo", level2Module, "zoom29", {"obj_hit5"}, {"Unlocked iron gate"}},
    {"IronGateWithItsWheel", level2Module, "zoom29", {"obj_hit5", "obj_hit25"}, {"Iron gate with its wheel"}},
    {"BasinPoured", level2Module, "zoom13", {"obj_hit3"}, {"Wet basin, still dirty", "Wet, still dirty: something to wipe"},
     "Dirty; something to pour, something to wipe"},
    {"BasinClean", level2Module, "zoom13", {"obj_hit3", "obj_hit4"}, {"Clean basin", "Washed and wiped clean"},
     "Dirty; something to pour, something to wipe"},
    {"MechanismWithItsWheel", level3Module, "main4", {"obj_hit2"}, {"Mechanism with its wheel"}},
    {"MechanismTurnedHome", level3Module, "main4", {"obj_hit2", "open4", "open5", "open6"}, {"Mechanism, turned home"},
     "Open mechanism"},
    {"AxleWithItsWheel", level4Module, "zoom26", {"obj_hit17"}, {"Wheel on the axle", "The wheel is on: turn it"},
     "An axle without its wheel"},
    {"ChestObjectInTheSlot", level6Module, "zoom4", {"obj_hit5"},
     {"Object in the lid", "The Object sits in the slot: turn the lid"}, "A lid with a slot"},
    {"TrapdoorPrisedUp", level6Module, "main3", {"obj_hit2"}, {"Trapdoor, prised up"}},
    {"DustyPrintBrushed", level7Module, "iner5", {"obj_hit9"}, {"Brushed print"}},
    {"DeviceOpened", level9Module, "zoom10", {"obj_hit4"}, {"Device, opened", "Opened with the Tool: now a Battery"},
     "It needs a Tool, then a Battery"},
    {"DeviceWithItsBattery", level9Module, "zoom10", {"obj_hit4", "obj_hit5"}, {"Device with its Battery", "It has its Battery"},
     "Open device"},
    {"ChainBoxCoverOpen", level11Module, "zoom4", {"open4"},
     {"Chain box, cover open", "The cover is open: a gap for a chain"}, "A cover, and a gap for a chain"},
    {"BicycleChainLoosened", level11Module, "iner4", {"obj_hit17"},
     {"Bicycle, chain loosened", "The chain is loose: now knock it free"}},
    {"WinchWithItsWheel", level12Module, "main2", {"obj_hit2"}, {"Winch with its wheel"}},
    {"WinchWoundUp", level12Module, "main2", {"obj_hit2", "open6", "open7", "open8", "open9", "open10", "open11"},
     {"Winch, wound up"}, "Open winch"},
    {"StainEatenAway", level13Module, "zoom19", {"obj_hit5"},
     {"Wall board", "Board, stain eaten away", "The Acid ate the stain: wipe it"},
     "Something is written under it"},
    {"FixtureOpened", level14Module, "zoom4", {"open8"}, {"Open fixture", "Open: something fits inside"},
     "Something fits inside once it is open"},
    {"LetterBoardOnItsSecondWord", level2Module, "zoom9", {"puzzlesolved4"}, {"Word two of three: press its letters"},
     "Press the letters in order"},
    {"BarredDoorUnbarred", level13Module, "main8", {"obj_hit2"}, {"Door, unbarred"}, "Barred door"},
    {"LedgePrisedLoose", level14Module, "main5", {"obj_hit3"}, {"Ledge, prised loose"}},
    {"ExitDoorWoodIn", level14Module, "zoom27", {"obj_hit24"}, {"Wood under the exit door", "The Wood is in: now a Rope"},
     "Wood first, then a Rope"},
    {"OneLayerLifted", level15Module, "zoom6", {"open22"}, {"Two layers left"}},
    // A note about a thing, or the line beside a title, says how that thing is now.
    {"StrongboxSignAfterTheBasin", level2Module, "zoom14", {"obj_hit4"}, {"The library's basin is clean"},
     "It stays shut while the library's basin is dirty"},
    {"ToolboxCordCut", level3Module, "zoom2", {"obj_hit3"}, {"The cord is cut"}, "Tied up with a cord"},
    {"PanelUnbolted", level3Module, "zoom3", {"obj_hit4"}, {"Unbolted and off"}, "Four bolts hold it"},
    {"StampPadGaveItsSeal", level3Module, "iner1", {"obj_hit11"}, {"It gave a second seal"}, "A seal pressed in gives another"},
    {"GlassCaseBroken", level4Module, "zoom14", {"obj_hit15"}, {"The glass is broken"}, "Something lies behind the glass"},
    {"BottleCapOff", level4Module, "iner5", {"obj_hit5"}, {"The cap is off"}, "Its cap is stuck fast"},
    {"LeftLatchOpenFirst", level4Module, "zoom4", {"obj_hit2"}, {"The left latch is open; a keyhole"},
     "A left latch and a keyhole"},
    {"KeyholeOpenFirst", level4Module, "zoom4", {"obj_hit3"}, {"A left latch; the keyhole is open"},
     "A left latch and a keyhole"},
    {"CardReaderTookTheCard", level4Module, "zoom16", {"obj_hit16"}, {"It took the card", "Card reader: accepted"},
     "It waits for a card"},
    {"ChestSignPanelWhole", level5Module, "zoom4", {"obj_hit4"}, {"The entrance's button panel is whole"},
     "It stays shut until the entrance's button panel is whole"},
    {"CabinetSignSocketFilled", level5Module, "zoom9", {"obj_hit6"}, {"The hall's socket has its button"},
     "Locked until the hall's socket has its button"},
    {"LampLockLit", level5Module, "zoom19", {"puzzlesolved12"}, {"Lit by the lamp"}, "Dark until the lamp is switched on"},
    {"NumberButtonsLive", level5Module, "zoom23", {"puzzlesolved14"}, {"The tower switch is on"},
     "Dead until the tower switch is on"},
    {"PlasterOffTheCellarWall", level6Module, "zoom2", {"obj_hit4"}, {"The plaster is off"},
     "Something is written under the plaster"},
    {"BagEmptied", level6Module, "iner6", {"obj_taken22"}, {"Empty"}, "Something is inside"},
    {"SealTapedOver", level7Module, "zoom11", {"obj_hit6"}, {"Taped over: the vault door is open", "Seal taped over"},
     "Torn seal"},
    {"FrameWiped", level7Module, "zoom2", {"obj_hit4"}, {"Frame", "Wiped clean"}, "Dusty: wipe it clean"},
    {"WorkbenchSignAfterThePedestal", level1Module, "zoom10", {"obj_hit2"},
     {"The hall's pedestal is filled: the lock is awake"}, "The lock wakes when the hall's pedestal is filled"},
    {"GrateOpened", level3Module, "zoom8", {"obj_hit10"}, {"Open grate", "Open on the study"}},
    {"LampOverTheRightDoorLit", level3Module, "zoom24", {"obj_hit16"}, {"Lit lamp"}, nullptr, false},
    {"LeftDoorOpenSaysSo", level11Module, "zoom3", {"obj_hit1"}, {"Open left door"}},
    {"CrackedWallCutSaysSo", level15Module, "zoom6", {"obj_hit3"}, {"Wall, cut open"}},
    {"DollStandTwoDollsIn", level4Module, "zoom25", {}, {"Doll stand: two of four slots filled"}, nullptr, true,
     {{"hitauto1", 1}, {"hitauto2", 2}, {"hitauto3", 5}, {"hitauto4", 5}}},
    {"DollStandFullButShut", level4Module, "zoom25", {}, {"Doll stand: every slot filled, still shut"}, nullptr, true,
     {{"hitauto1", 4}, {"hitauto2", 3}, {"hitauto3", 2}, {"hitauto4", 1}}},
    {"DollStandOpen", level4Module, "zoom25", {"Clue24_saw"}, {"Open: the dolls stand in order", "The stand is open"},
     "Four slots; tap a doll to take it back", true, {{"hitauto1", 2}, {"hitauto2", 4}, {"hitauto3", 1}, {"hitauto4", 3}}},
    {"WireCut", level7Module, "zoom20", {"obj_hit7"}, {"The wire is cut"}, "Wire binds the exit"},
    {"ExitAfterTheWire", level7Module, "main3", {"obj_hit7"}, {"the wire is cut; an iron rod could pry it"},
     "wire bars it; an iron rod could pry it"},
    {"RoomOneDoorOpen", level9Module, "main1", {"obj_hit3"}, {"The door is open"}, "The door needs a Key"},
    {"RoomTwoPowerOn", level9Module, "main2", {"open1"}, {"The power is on: the passage is open"},
     "The passage opens once the power is on"},
    {"PassageCountsTheBirds", level9Module, "main3", {"obj_hit11", "obj_hit12", "obj_hit13"},
     {"Closed", "Three of four Bird places filled"}},
    {"RoomThreeBirdsIn", level9Module, "main3", {"obj_hit11", "obj_hit12", "obj_hit13", "obj_hit14"},
     {"The Birds are on the stand: the passage is open"}, "Four Birds on the stand open the passage"},
    {"DustyPlateWiped", level11Module, "zoom10", {"obj_hit4"}, {"Plate", "Wiped clean"}, "Dusty plate"},
    {"StuckLinkPulled", level11Module, "iner5", {"obj_hit19"}, {"The Magnet pulled the link out"},
     "A steel link is stuck inside: a Magnet would pull it"},
    {"StudyPlasterOff", level12Module, "zoom2", {"obj_hit3"}, {"The plaster is off"}, "Something is written under the plaster"},
    {"BoxWithALockOpened", level12Module, "zoom6", {"obj_hit4"}, {"Box with a lock", "Open"}, "Locked box"},
    {"ObjectInTheObject", level13Module, "iner2", {"obj_hit25"}, {"The other Object is in it"}, "Another Object fits in it"},
    {"PistolLoaded", level13Module, "iner10", {"obj_hit26"}, {"Loaded"}, "It is not loaded"},
    {"LongBoxLevered", level13Module, "zoom38", {"obj_hit23"}, {"Levered open"}, "A long stick would lever it open"},
    {"ExitLockTurned", level13Module, "zoom39", {"obj_hit24"}, {"The Handle has turned it", "Exit lock, turned"},
     "It wants a Handle"},
    {"SmudgedPlateWiped", level14Module, "zoom6", {"obj_hit5"}, {"Plate", "Wiped clean"}, "Smudged plate"},
    {"CountersSet", level14Module, "zoom15", {"puzzlesolved8"}, {"The counters are set"}, "Locked until the counters are set"},
    {"TornClueJoined", level14Module, "iner4", {"obj_hit27"}, {"Joined whole"}, "The other half fits here"},
    {"HandcuffSplit", level15Module, "iner3", {"obj_hit31"}, {"Split in two"}, "A cutter would split it in two"},
    {"CrackedWallCut", level15Module, "zoom6", {"obj_hit3"}, {"Cut open"},
     "Three layers beside it; something sharp could cut through"},
    {"CorridorRopeCut", level15Module, "zoom9", {"obj_hit4"}, {"Cut: what it held has dropped"}, "A rope holds something up"},
    {"VaultRopeCut", level15Module, "zoom18", {"obj_hit5"}, {"Cut: what it held has dropped"}, "Another rope to cut"},
    {"BrickWallBrokenThrough", level15Module, "zoom11", {"obj_hit26"}, {"Broken through"},
     "Loose bricks: a hammer would break through"},
    {"VaultBoltTurned", level15Module, "zoom27", {"obj_hit29"}, {"Turned"}, "A tool would turn it"},
    {"LastRoomBoltTurned", level15Module, "zoom36", {"obj_hit30"}, {"Turned"}, "A tool would turn it"},
    {"TornClueJoinedInTheLastLevel", level15Module, "iner6", {"obj_hit32"}, {"Joined whole"}, "The other half fits here"},
    {"ObjectBoxOpened", level15Module, "zoom19", {"obj_hit22", "obj_hit23", "obj_hit24", "obj_hit25"},
     {"The Objects opened the box"}, "Four Objects open the box"},
};

// Empty on purpose: it only carries the row. The session is a local of the test body, so nothing
// is shared between rows through the fixture.
class PlaceSubtitle : public ::testing::TestWithParam<Said> {};

// Puts the level into the row's state without playing it there: it continues a nearly blank save,
// sets the flags by hand, jumps to the place and reads the texts off the stage. The order matters.
// Store fields go in before the module loads, flags once play has resumed, and the jump comes
// last, so that the place is shown with its state already set.
TEST_P(PlaceSubtitle, SaysWhatThePlaceShowsNow) {
  const Said& said = GetParam();
  // No save folder is passed, so the session makes a fresh one and removes it at the end. Flags
  // and stored numbers from one row cannot reach the next.
  LevelSession s(said.module());
  // Gives the start screen a save to continue, which continueGame() below relies on. Like the
  // row's own fields, it has to be in the store before load().
  s.seed("saved", rt::Value("saved"));
  // The numbers go in as doubles, the type the table holds them in. Most rows have none, and the
  // loop then does nothing.
  for (const auto& [key, value] : said.stored) s.seed(key, rt::Value(value));
  s.load();
  s.continueGame();
  // Set on the running game's data, after the continue and before the place is shown. Setting them
  // after the jump would test whether a place already on screen refreshes itself, which is a
  // different question from what it says on arrival.
  for (const std::string& flag : said.flags) s.data().setFlag(flag);
  // A direct jump, where goTo() would walk the ways between scenes. The row's flags need not open
  // a path to the place, so a room deep in the level can be checked with a single flag set.
  s.game().gotoAndStop(said.place);
  // Runs 100 ms of the virtual clock, so the place has had time to act on its arrival before its
  // texts are read. It is the same wait PlacePictures::show() uses.
  s.wait(100);
  // Stops the test here if the game is on another label, since the text and layout checks below
  // would then describe the wrong screen.
  ASSERT_EQ(s.label(), said.place);
  // Read once, so the expected and the stale texts are judged against the same moment. The search
  // covers the whole stage and not just the thing the row is about, so a short text such as "Open"
  // counts wherever it is shown.
  const std::vector<std::string> seen = rt::textsShown(s.runtime().stage());
  // Collected before the checks so that a failure can list what the stage did show, one text to a
  // line. That usually tells a reworded text from a state that was never reached.
  std::string all;
  for (const std::string& t : seen) all += "\n  " + t;
  // Each missing text is reported on its own and the loop goes on, so a row with two texts, such
  // as DeviceOpened, shows in one run whether one or both are wrong.
  for (const std::string& text : said.says)
    EXPECT_NE(std::find(seen.begin(), seen.end(), text), seen.end())
        << said.place << " does not say \"" << text << "\"; it shows:" << all;
  // Finding the new text is not enough, as the old one could still stand beside it. The null test
  // is also needed for the search itself: comparing a std::string with a null pointer is
  // undefined.
  if (said.stale) {
    EXPECT_EQ(std::find(seen.begin(), seen.end(), said.stale), seen.end())
        << said.place << " still says \"" << said.stale << "\"";
  }
  // What it says in this state fits and stands clear of the rest.
  if (said.laidOut)
    for (const std::string& fault : rt::checkLayout(s.runtime().stage(), said.name, "", {})) ADD_FAILURE() << fault;
}

// Makes one test per row, named after it, as in
// Levels/PlaceSubtitle.SaysWhatThePlaceShowsNow/GunCaseFilled, so a single state can be run with a
// filter. Without the naming function the tests would be numbered by their position in the table,
// and adding a row in the middle would rename those after it.
INSTANTIATE_TEST_SUITE_P(Levels, PlaceSubtitle, ::testing::ValuesIn(kSaid),
                         [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::test
