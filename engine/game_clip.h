#pragma once
// The game clip (`gameMc`): the level's engine and its map of places. Its timeline holds the start
// screen (frame 1), the set-up frame "game" (frame 2), the scenes `main`N, the zoom views `zoom`N,
// the inner views `iner`K and the end frame "end", laid out by the level's frame layout. Moving
// from place to place is going to a label and stopping there; a tap is routed by the instance name
// of the clip under the pointer.
#include <memory>
#include <string>

#include "engine/data.h"
#include "engine/level_access.h"
#include "engine/level_tables.h"
#include "runtime/clip.h"
#include "runtime/scheduler.h"
#include "runtime/store.h"

namespace engine {

class Inventory;
class DragDrop;
class PlayControls;
class Hints;
class LevelRoot;
class InventoryBar;

class GameClip : public rt::Clip, public LevelAccess {
 public:
  explicit GameClip(std::shared_ptr<const LevelSpec> spec);
  ~GameClip() override;

  const LevelSpec& spec() const { return *spec_; }
  std::shared_ptr<const LevelSpec> specPtr() const { return spec_; }
  Inventory& inventory() { return *inventory_; }
  DragDrop& dragDrop() { return *dragDrop_; }
  PlayControls& controls() { return *controls_; }
  Hints& hints() { return *hints_; }
  LevelRoot* root() const;
  InventoryBar* bar() const;

  // ---- fields the rules name
  rt::Store* sharedobj = nullptr;  // the level store, opened by the start screen
  std::string backstr;             // where `backbtn` returns
  rt::TaskId tId1 = 0;             // an interval the back and close buttons cancel
  double timeCount = 0;            // seconds played
  double gameScore = 0;

  // ---- frame scripts and handlers
  void startScreen();
  void playfun();
  void continuefun();
  void tolvaneClick();
  void setupFrame();
  void startfun();
  void zoomfun(rt::PointerEvent& event);
  void sceneFrame(int n);
  // Hides the children of a scene (or close-up) whose hide rule holds.
  void applyHideRules(const std::string& label);
  void viewFrame(int n);
  void innerFrame(int k);
  void endFrame();

  // The label play resumes at: the stored one when it is a place of the level, else "main1".
  std::string resumeLabel() const;
  bool isPlace(const std::string& label) const;
  bool saved() const { return sharedobj && sharedobj->has("saved"); }
  // Shows or hides `hint_btn` by a place's hint rule (hidden without a hint page).
  void applyHintRule(const std::string& label, const HintRule& rule);

  Data& data() { return *data_; }
  const Data& data() const { return *data_; }
  // Writes one key of the level store (a flag, a layout); the store reaches disk by itself.
  void save(const std::string& key, const rt::Value& value);

  // ---- LevelAccess
  rt::Value state(const std::string& name) const override;
  void saveState(const std::string& name, const rt::Value& value) override;
  void playsound(const std::string& id) override;
  void enablefalse() override { data_->enablefalse(); }
  void enabletrue() override { data_->enabletrue(); }
  void gotoLabel(const std::string& label) override;
  void levelComplete() override;
  void visiblefalse(int item) override;
  bool hasRoomFor(int item) const override;
  bool clickFunction(int item, const std::string& flag) override;
  rt::LevelHost* theParent() const override;
  // The start screen stands on its own backdrop, over whatever its host shows behind the level.
  void draw(rt::Canvas& canvas) const override;
  void offerSkip(rt::Clip& puzzle, SkipWin win) override;

 protected:
  void onDestroy() override;

 private:
  void buildTimeline();
  void placeStartScreen();
  void placeLevel();
  void placeHud();
  void writeResume(const std::string& label);

  std::shared_ptr<const LevelSpec> spec_;
  std::unique_ptr<Data> data_;
  std::unique_ptr<rt::Store> scratch_;  // used only when the store name is refused
  std::unique_ptr<Inventory> inventory_;
  std::unique_ptr<DragDrop> dragDrop_;
  std::unique_ptr<PlayControls> controls_;
  std::unique_ptr<Hints> hints_;
};

}  // namespace engine
