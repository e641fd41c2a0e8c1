#pragma once
// What a level gives the engine: its tables and its places. The engine is the same for every
// level; everything that differs between levels is here, as data.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/condition.h"
#include "engine/data_variant.h"
#include "engine/frame_layout.h"
#include "engine/item_look.h"
#include "runtime/clip.h"

namespace engine {

class LevelAccess;

// ---- pick-ups: object N gives item `item` for N in [from, to]; the first entry that holds N
// decides, and an object number in no entry gives item N.
struct PickupRange {
  int from = 0, to = 0;
  int item = 0;
};

// ---- inner views: closing one takes the whole stack of `item` out once every flag holds.
struct CloseRule {
  int item = 0;
  Condition flags;
};

// ---- what a rule, group or check does to a clip (a path from the game clip, "zm20.s1"),
// or to the game clip itself.
struct ClipAction {
  enum Kind { None, PlayFrom, GoStop, GotoLabel, Hide };
  Kind kind = None;
  std::string clip;   // empty: the rule's target
  int frame = 2;
  std::string label;  // GotoLabel: the game clip goes there

  static ClipAction playFrom(int frame, std::string clip = {}) { return {PlayFrom, std::move(clip), frame, {}}; }
  static ClipAction goStop(int frame, std::string clip = {}) { return {GoStop, std::move(clip), frame, {}}; }
  static ClipAction gotoLabel(std::string label) { return {GotoLabel, {}, 0, std::move(label)}; }
  static ClipAction hide(std::string clip = {}) { return {Hide, std::move(clip), 0, {}}; }
};

// How a rule uses up the dragged item.
struct ItemUse {
  enum Kind { OneUnit, Keep, RemoveWhen };
  Kind kind = OneUnit;
  Condition when;  // RemoveWhen: the whole stack goes once these flags all hold

  static ItemUse oneUnit() { return {}; }
  static ItemUse keep() { return {Keep, {}}; }
  static ItemUse removeWhen(Condition c) { return {RemoveWhen, std::move(c)}; }
};

// A drop rule: an item released over its target on its label while its flag is still false.
struct DropRule {
  int item = 0;
  std::string label;
  std::string flag;        // "obj_hitN": must be false; the rule sets it (unless `setsFlag` is off)
  Condition also;          // further flags that must be true
  std::string target;      // "zm3", a child of the current frame
  std::string frameClip;   // the clip whose frame is tested (empty: the target; "s1": a socket)
  int frame = 1;           // the frame it must show (0: any)
  std::string overlapClip; // the clip that must overlap the dragged item (empty: the target)
  ItemUse use;
  ClipAction action = ClipAction::playFrom(2);  // its clip is relative to the target when set
  std::string check;       // a completion check to run after a delay (empty: none)
  int checkDelayMs = 100;
  bool setsFlag = true;    // off: a wrong key that only plays the lock's move and can be tried again
};

// K sockets s1..sK of one target, socket k carrying the flag obj_hit(firstFlag + k - 1).
struct SocketGroup {
  int item = 0;
  std::string label;
  std::string target;
  int sockets = 0;
  int firstFlag = 0;
  ClipAction socketAction = ClipAction::playFrom(2);
  ClipAction groupAction = ClipAction::goStop(2);
};

using DropEntry = std::variant<DropRule, SocketGroup>;

// A clip that must show a frame for a check to hold.
struct FrameTest {
  std::string clip;
  int frame = 1;
};

// A completion check: when all its flags (and frames) hold, it removes stacks and acts.
struct CompletionCheck {
  Condition flags;
  std::vector<FrameTest> frames;
  std::vector<int> removeItems;
  std::vector<ClipAction> actions;
};

// A level's own drop code, tried after the tables when nothing was used up. It returns true
// when it used the item.
using CustomDrop = std::function<bool(LevelAccess& level, int item, rt::Clip& proxy)>;

// ---- scenes: each rule hides its children (paths from the game clip) when its condition holds;
// `disableInput` switches their input off instead.
struct HideRule {
  Condition when;
  std::vector<std::string> children;
  bool disableInput = false;
};

struct HintRule {
  enum Kind { Never, Until, FromUntil };
  Kind kind = Never;
  Condition start;
  Condition done;

  static HintRule never() { return {}; }
  static HintRule until(Condition done) { return {Until, {}, std::move(done)}; }
  static HintRule fromUntil(Condition start, Condition done) {
    return {FromUntil, std::move(start), std::move(done)};
  }
};

// A zoom view (or inner view: only its hint rule counts).
struct ViewRecord {
  std::string owner;    // the scene `backbtn` returns to
  std::string seenFlag; // "ClueN_saw" or empty
  HintRule hint;
};

// Which saved keys the start screen's restore brings back.
struct RestoreSpec {
  enum Kind {
    Short,          // flags, resume label, hint flags and single fields
    ShortPlusKeys,  // the short set and the listed layout keys
    Full            // the short set, every layout (missing ones filled and written) and dealt flag
  };
  Kind kind = Full;
  std::vector<std::string> keys;  // ShortPlusKeys: "storearr7", "swapvar1"
  // Groups of fields that each hold one thing (level 4's stand slots each hold one doll): no
  // value but a field's default may stand in two fields of a group. A restored value that
  // repeats an earlier field's takes the default.
  std::vector<std::vector<std::string>> exclusive;

  static RestoreSpec full() { return {}; }
  static RestoreSpec shortSet() { return {Short, {}}; }
  static RestoreSpec shortPlus(std::vector<std::string> keys) { return {ShortPlusKeys, std::move(keys)}; }
};

struct LevelSpec {
  int number = 0;
  std::string title;
  std::string storeName;

  // Items: names by item id (index 0 and index K+1 empty) and the stack table (1: a count of one
  // is shown too), index 0 unused.
  std::vector<std::string> str_name;
  // What each item is, drawn on its picture where its name does not say it, by item id: items
  // that share a name each have one that sets them apart. Missing: the picture is the name alone.
  std::map<int, ItemLook> itemLooks;
  std::vector<int> checkArr;

  std::vector<PickupRange> pickups;
  // Run before the item id is looked up, for one object number.
  std::map<int, std::function<void(LevelAccess&)>> pickupActions;

  std::map<int, std::string> innerViews;  // item id -> "iner"K
  std::vector<CloseRule> closeRules;

  std::vector<DropEntry> drops;           // tested in table order
  std::map<std::string, CompletionCheck> checks;
  std::vector<CustomDrop> customDrops;

  std::map<std::string, std::vector<HideRule>> hideRules;  // by scene (or close-up) label
  std::map<std::string, ViewRecord> views;                 // by zoom or inner-view label
  std::map<std::string, std::string> hints;                // hint pages by label

  FrameLayout layout = FrameLayout::A();
  RestoreSpec restore;
  DataVariant data = DataVariant::standard();

  // The clips placed on each scene, view and inner-view label (their frame span is set by the
  // engine). A label listed here is a place of the level.
  std::map<std::string, std::vector<rt::Placement>> places;

  int itemCount() const { return str_name.size() >= 2 ? static_cast<int>(str_name.size()) - 2 : 0; }
  bool stackable(int item) const {
    return item >= 0 && item < static_cast<int>(checkArr.size()) && checkArr[item] == 1;
  }
  // The item id object N gives (0 when it gives none of the level's items).
  int itemForObject(int n) const;
};

}  // namespace engine
