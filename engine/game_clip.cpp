/*
 * Builds a level's timeline from its spec and runs play on it. Construction lays out labels,
 * scripts and placements; the start screen opens the store, the set-up frame resets the session
 * and schedules startfun, and startfun hooks the stage and jumps to the resume place. From there
 * zoomfun turns the name of a clicked clip into a jump, a back or close step, or a pick-up, and
 * the script of the place reached prepares its buttons. Data holds the running state and sharedobj
 * the stored copy; sharedobj must be set before startfun, which builds the inventory from it.
 */
#include "engine/game_clip.h"

#include "engine/art.h"
#include "engine/notice.h"
#include "engine/caption_button.h"
#include "engine/drag_drop.h"
#include "engine/hint_box.h"
#include "engine/hint_button.h"
#include "engine/hints.h"
#include "engine/hud_layout.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "engine/level_complete_panel.h"
#include "engine/level_root.h"
#include "engine/level_store.h"
#include "engine/pause_overlay.h"
#include "engine/play_controls.h"
#include "engine/score.h"
#include "engine/toggle_button.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace engine {
namespace {

// Searching backwards from position 0 can match at the start alone, so "zoom3" has the prefix
// "zoom" but "myzoom3" does not.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Light text: the engine's texts stand over the dark frame around the places.
rt::ClipMaker textMaker(double size, bool bold = false) {
  return [size, bold] {
    auto t = std::make_shared<rt::TextField>();
    t->fontSize = size;
    t->bold = bold;
    t->colour = 0xF4EFE3;
    t->mouseEnabled = false;
    return t;
  };
}

}  // namespace

GameClip::GameClip(std::shared_ptr<const LevelSpec> spec)
    : rt::Clip("GameClip"),
      spec_(std::move(spec)),
      data_(std::make_unique<Data>(spec_->data)),
      inventory_(std::make_unique<Inventory>(*this)),
      dragDrop_(std::make_unique<DragDrop>(*this)),
      controls_(std::make_unique<PlayControls>(*this)),
      hints_(std::make_unique<Hints>(*this)) {
  autoPlay = false;
  setName("gameMc");
  setBox(hud::kStage);
  buildTimeline();
}

// Defined here because the unique_ptr members need the complete types of Inventory, DragDrop,
// PlayControls and Hints to delete them; the header merely declares those classes.
GameClip::~GameClip() = default;

// Null when the parent is not a LevelRoot, so callers test the result.
LevelRoot* GameClip::root() const { return dynamic_cast<LevelRoot*>(parent()); }

InventoryBar* GameClip::bar() const { return childAs<InventoryBar>("inventory_mc"); }

// ------------------------------------------------------------------ timeline

void GameClip::buildTimeline() {
  // Labels, scripts and placed buttons all take their frame numbers from this one layout, which
  // keeps them in step. With layout A, main1 is frame 3, zoom1 frame 16, iner1 frame 63 and the
  // end frame 77.
  const FrameLayout& L = spec_->layout;
  setFrames(L.totalFrames);
  addLabel(2, "game");
  for (int n = 1; n <= L.scenes; ++n) addLabel(FrameLayout::sceneFrame(n), "main" + std::to_string(n));
  for (int n = 1; n <= L.zoomViews; ++n) addLabel(FrameLayout::zoomFrame(n), "zoom" + std::to_string(n));
  for (int k = 1; k <= L.innerViews; ++k) addLabel(L.innerFrame(k), "iner" + std::to_string(k));
  addLabel(L.endFrame, "end");

  setScript(1, [this] { startScreen(); });
  setScript(2, [this] { setupFrame(); });
  for (int n = 1; n <= L.scenes; ++n) setScript(FrameLayout::sceneFrame(n), [this, n] { sceneFrame(n); });
  for (int n = 1; n <= L.zoomViews; ++n) setScript(FrameLayout::zoomFrame(n), [this, n] { viewFrame(n); });
  if (L.hideHintFrame > 0)
    setScript(L.hideHintFrame, [this] {
      stop();
      if (rt::Clip* hb = child("hint_btn")) hb->visible = false;
    });
  // These frames have no label of their own, but arriving on one stores the label of a view as the
  // resume point. The label is copied into the script, which runs long after this loop.
  for (const auto& [f, label] : L.resumeOnlyFrames)
    setScript(f, [this, label = label] {
      stop();
      writeResume(label);
    });
  for (int k = 1; k <= L.innerViews; ++k) setScript(L.innerFrame(k), [this, k] { innerFrame(k); });
  setScript(L.endFrame, [this] { endFrame(); });

  // The order matters for stacking: the level's clips go in before the back, close and HUD clips
  // that must lie over them.
  placeStartScreen();
  placeLevel();
  placeHud();
}

void GameClip::draw(rt::Canvas& canvas) const {
  if (currentFrame() == 1) canvas.fillRect({0, 0, 800, 480}, art::kPaper);
}

void GameClip::placeStartScreen() {
  // A level without a title shows its number, such as "Level 6".
  std::string title = spec_->title.empty() ? "Level " + std::to_string(spec_->number) : spec_->title;
  place({"title_txt", [title] {
           auto t = std::make_shared<rt::TextField>(title);
           t->fontSize = 40;
           t->bold = true;
           return t;
         }, {120, 90, 560, 60}, 1, 1, {}});
  place(captionButton("play_btn", {320, 190, 160, 56}, "Play"));
  place(captionButton("continue_btn", {320, 260, 160, 56}, "Continue"));
  place(captionButton("more1", {320, 330, 160, 44}, "More games", 0x6A6A6A));
}

void GameClip::placeLevel() {
  // The level's own clips lie below the engine's, in the order the level lists them.
  for (const auto& [label, clips] : spec_->places) {
    // A label the timeline lacks gives frame 0. The set-up and end frames do have labels, but they
    // are not places, so clips listed for them are logged and skipped too.
    int f = frameOf(label);
    if (f == 0 || label == "game" || label == "end") {
      rt::Log::line("level " + std::to_string(spec_->number) + ": no place frame for \"" + label + "\"");
      continue;
    }
    // Works on a copy, because the spec is shared and const, and pins the clip to the single frame
    // of its place.
    for (rt::Placement p : clips) {
      p.from = p.to = f;
      place(std::move(p));
    }
  }
  const FrameLayout& L = spec_->layout;
  if (L.zoomViews > 0) {
    rt::Placement back = captionButton("backbtn", hud::kBack, "Back", 0x6A6A6A);
    // One button spans the whole run of zoom views, frames 16 to 60 in layout A, instead of one
    // per view.
    back.from = FrameLayout::zoomFrame(1);
    back.to = FrameLayout::zoomFrame(L.zoomViews);
    place(std::move(back));
  }
  if (L.innerViews > 0) {
    rt::Placement close = captionButton("closeBtn1", hud::kClose, "Close", 0x8A3B3B);
    close.from = L.innerFrame(1);
    close.to = L.innerFrame(L.innerViews);
    place(std::move(close));
  }
}

void GameClip::placeHud() {
  // The HUD lives from the set-up frame to the frame before the end, 2 to 76 in layout A, so it is
  // absent from the start screen and the end frame.
  int from = 2, to = spec_->layout.endFrame - 1;
  auto hud = [&](rt::Placement p) {
    p.from = from;
    p.to = to;
    place(std::move(p));
  };
  hud({"time_txt", textMaker(24, true), hud::kClock, 0, 0, {}});
  hud(captionButton("pausebtn", hud::kPause, "Pause"));
  hud({"mutebtn", [] { return std::make_shared<ToggleButton>("Music", "No music"); }, hud::kMute, 0, 0, {}});
  hud({"soundbtn", [] { return std::make_shared<ToggleButton>("Sound", "No sound"); }, hud::kSound, 0, 0, {}});
  hud(captionButton("upbtn", hud::kUp, "Up", 0x4A4A4A));
  // The makers hold their own shared list and their own copy of the stack settings, so they do not
  // depend on these locals when they run.
  ItemNames names = std::make_shared<const std::vector<std::string>>(spec_->str_name);
  std::vector<int> stack = spec_->checkArr;
  hud({"inventory_mc", [names, stack] { return std::make_shared<InventoryBar>(names, stack); }, hud::kBar, 0, 0, {}});
  hud(captionButton("downbtn", hud::kDown, "Down", 0x4A4A4A));
  hud({"name_txt", textMaker(18, true), hud::kName, 0, 0, {}});
  hud({"hint_btn", [this] { return std::make_shared<HintButton>([this] { hints_->hintviewfun(); }); }, hud::kHint, 0, 0, {}});
  auto pages = spec_->hints;
  hud({"hintbox", [pages] { return std::make_shared<HintBox>(pages); }, hud::kHintBox, 0, 0, {}});
  // The panel gets functions rather than numbers, so it reads the score and time when it asks for
  // them, not as they stood at construction. Its third function leads to the end frame, which
  // wipes the progress.
  hud({"great", [this] {
         LevelCompletePanel::Source src{[this] { return gameScore; }, [this] { return timeCount; },
                                        [this] { gotoAndStop("end"); }};
         return std::make_shared<LevelCompletePanel>(src);
       }, hud::kGreat, 0, 0, {}});
  // Placed last and as large as the stage, so it covers the game while it is visible; startfun
  // hides it when play begins.
  hud({"pauseBg", [this] { return std::make_shared<PauseOverlay>([this] { controls_->pause_fun(); }); }, hud::kStage, 0, 0, {}});
}

// ------------------------------------------------------------------ start screen and set-up

void GameClip::startScreen() {
  stop();
  data_->setStageIns(this);
  if (rt::Runtime::exists()) sharedobj = rt::Runtime::current().stores().open(spec_->storeName);
  if (!sharedobj) {
    rt::Log::line("level store \"" + spec_->storeName + "\" refused; progress is not kept");
    scratch_ = std::make_unique<rt::Store>("scratch", std::filesystem::path());
    sharedobj = scratch_.get();
  }
  if (rt::Clip* b = child("play_btn")) b->on(rt::PointerType::Click, "playfun", [this](rt::PointerEvent&) { playfun(); });
  if (rt::Clip* b = child("continue_btn"))
    b->on(rt::PointerType::Click, "continuefun", [this](rt::PointerEvent&) { continuefun(); });
  if (rt::Clip* b = child("more1")) b->on(rt::PointerType::Click, "tolvaneClick", [this](rt::PointerEvent&) { tolvaneClick(); });
  // The data is settled here, before either button is pressed: fresh values without a save,
  // restored ones with it. That is why continuefun has nothing to load.
  bool hasSave = saved();
  if (!hasSave) data_->resets();
  else level_store::sharedfun(*data_, *sharedobj, spec_->restore);
  if (rt::Clip* b = child("continue_btn")) b->visible = hasSave;
}

void GameClip::playfun() {
  playsound("but1");
  // A new game over an old one must clear both copies before the jump, because the set-up frame
  // would otherwise find the "saved" key and bring back the old score and time. Without a save,
  // the start screen has already reset the data.
  if (saved()) {
    data_->resets();
    sharedobj->clear();
  }
  gotoAndStop("game");
}

void GameClip::continuefun() {
  playsound("but1");
  gotoAndStop("game");
}

void GameClip::tolvaneClick() {
  playsound("but1");
  if (!openPage("site.page")) Notice::show(*this, Notice::kPageUnavailable);  // never a silent button
}

// Clears what belongs to one session, then reads score and time back if there is a save. It does
// not move on by itself: the scheduled startfun does, so without a runtime the clip stays on this
// frame.
void GameClip::setupFrame() {
  stop();
  tId1 = 0;
  dragDrop_->reset();
  inventory_->reset();
  timeCount = 0;
  gameScore = 0;
  controls_->create();
  if (saved()) {
    gameScore = level_store::readSeconds(*sharedobj, "gameScore");
    timeCount = level_store::readSeconds(*sharedobj, "timeCount");
  }
  if (rt::Runtime::exists())
    rt::Runtime::current().scheduler().delay(1, [this] { startfun(); }, owner(), weak_from_this());
  if (rt::Clip* box = child("hintbox")) box->visible = false;
}

// Finishes the set-up in a fixed order. The inventory is filled and the handlers are hooked before
// the final jump, because that jump runs the script of a place, and from then on the player can
// act.
void GameClip::startfun() {
  inventory_->dumobj = 0;
  if (rt::Clip* t = child("name_txt")) t->visible = false;
  if (rt::Clip* p = child("pauseBg")) p->visible = false;
  inventory_->arrangeinventary();
  if (rt::Stage* s = stage()) {
    s->on(rt::PointerType::Click, "zoomfun", [this](rt::PointerEvent& e) { zoomfun(e); });
    s->on(rt::PointerType::Release, "upfun", [this](rt::PointerEvent&) { dragDrop_->upfun(); });
    s->on(rt::PointerType::StageLeave, "leavefun", [this](rt::PointerEvent&) { dragDrop_->leavefun(); });
  }
  controls_->hook();
  if (rt::Clip* b = child("downbtn")) b->on(rt::PointerType::Click, "down_Fun", [this](rt::PointerEvent&) { inventory_->down_Fun(); });
  if (rt::Clip* b = child("upbtn")) b->on(rt::PointerType::Click, "up_Fun", [this](rt::PointerEvent&) { inventory_->up_Fun(); });
  if (auto* t = childAs<rt::TextField>("time_txt")) t->text = clockText(timeCount);
  gotoAndStop(resumeLabel());
}

// ------------------------------------------------------------------ routing

void GameClip::zoomfun(rt::PointerEvent& event) {
  rt::Clip* target = event.target;
  bool inside = false;
  // The walk starts at the parent, so a click on the game clip itself, or on a clip outside it
  // such as a panel of the level root, is ignored.
  for (rt::Clip* at = target ? target->parent() : nullptr; at; at = at->parent())
    if (at == this) inside = true;
  if (!inside) return;
  const std::string& s = target->name();
  // The two exact names are tested first, then the broader substring tests. A clip named "zoom3"
  // leads to frame 18, and a name holding both "zoom" and "object" is a jump, not a pick-up.
  if (s == "backbtn") {
    controls_->cancelInterval();
    // With no back label set the button does nothing.
    if (!backstr.empty()) gotoAndStop(backstr);
    return;
  }
  if (s == "closeBtn1") {
    controls_->cancelInterval();
    dragDrop_->closeInnerView();
    return;
  }
  if (s.find("zoom") != std::string::npos || s.find("main") != std::string::npos) {
    gotoAndStop(s);  // a name that is no label of the timeline is a logged no-op
    return;
  }
  if (s.find("object") != std::string::npos) inventory_->pickUpTapped(*target);
}

std::string GameClip::resumeLabel() const {
  std::string label = data_->currentlabel();
  return isPlace(label) ? label : "main1";
}

// Having a label on the timeline is not enough, since layouts label more frames than a level may
// use. A stored "zoom45" that the spec mentions in no table is refused, and play resumes at
// "main1", which is accepted as long as its frame exists.
bool GameClip::isPlace(const std::string& label) const {
  if (frameOf(label) == 0) return false;
  if (!startsWith(label, "main") && !startsWith(label, "zoom") && !startsWith(label, "iner")) return false;
  return label == "main1" || spec_->places.count(label) || spec_->views.count(label) || spec_->hideRules.count(label);
}

// ------------------------------------------------------------------ place frames

void GameClip::writeResume(const std::string& label) {
  // Running data and store change together, so resumeLabel gives the same place in this session
  // and after a reload.
  data_->setCurrentlabel(label);
  save("currentlabel", rt::Value(label));
}

void GameClip::sceneFrame(int n) {
  std::string label = "main" + std::to_string(n);
  writeResume(label);
  stop();
  applyHideRules(label);
  // The hint button belongs to views only.
  if (rt::Clip* hb = child("hint_btn")) hb->visible = false;
}

// Works one way: a rule that holds hides its children or stops their input, and one that does not
// hold leaves them as they are. Nothing here shows a child again. A path that finds no clip is
// passed over.
void GameClip::applyHideRules(const std::string& label) {
  auto it = spec_->hideRules.find(label);
  if (it == spec_->hideRules.end()) return;
  for (const HideRule& rule : it->second) {
    if (!rule.when.holds(*data_)) continue;
    for (const auto& path : rule.children)
      if (rt::Clip* c = find(path)) {
        // Both switches are needed, so that neither the clip nor its children take input; the clip
        // stays visible.
        if (rule.disableInput) c->mouseEnabled = c->mouseChildren = false;
        else c->visible = false;
      }
  }
}

void GameClip::viewFrame(int n) {
  std::string label = "zoom" + std::to_string(n);
  stop();
  auto it = spec_->views.find(label);
  // A view without an owner keeps the back label left by the place before it.
  if (it != spec_->views.end() && !it->second.owner.empty()) backstr = it->second.owner;
  writeResume(label);
  // Set before the hint rule is tested, so a rule that looks at this flag already sees the view as
  // seen.
  if (it != spec_->views.end() && !it->second.seenFlag.empty()) setFlag(it->second.seenFlag);
  applyHintRule(label, it != spec_->views.end() ? it->second.hint : HintRule::never());
}

// An inner view does not store its own label. In layout A, iner4 stores "zoom49" and sends the
// back button to "main2", so a reload opens the zoom view. In layout D both tables are empty, and
// the resume and back labels stay as they were.
void GameClip::innerFrame(int k) {
  std::string label = "iner" + std::to_string(k);
  stop();
  const FrameLayout& L = spec_->layout;
  if (auto b = L.innerBackstr.find(k); b != L.innerBackstr.end()) backstr = b->second;
  if (auto r = L.innerResumeLabels.find(k); r != L.innerResumeLabels.end()) writeResume(r->second);
  applyHideRules(label);  // a close-up showing only what has been found
  auto it = spec_->views.find(label);
  applyHintRule(label, it != spec_->views.end() ? it->second.hint : HintRule::never());
}

void GameClip::applyHintRule(const std::string& label, const HintRule& rule) {
  rt::Clip* hb = child("hint_btn");
  if (!hb) return;
  // Hidden first, so each way out below that does not decide otherwise leaves the button hidden.
  hb->visible = false;
  if (!spec_->hints.count(label)) return;  // no page: nothing to sell
  switch (rule.kind) {
    case HintRule::Never: break;
    case HintRule::Until: hb->visible = !rule.done.holds(*data_); break;
    case HintRule::FromUntil: hb->visible = rule.start.holds(*data_) && !rule.done.holds(*data_); break;
  }
}

// Reaching this frame wipes the running data and the store, so whatever must outlive the level has
// to be read before the jump to "end".
void GameClip::endFrame() {
  stop();
  data_->resets();
  if (sharedobj) sharedobj->clear();
}

// ------------------------------------------------------------------ LevelAccess

void GameClip::save(const std::string& key, const rt::Value& value) {
  // Does nothing until the start screen has set the store.
  if (sharedobj) sharedobj->set(key, value);
}

void GameClip::playsound(const std::string& id) { controls_->playsound(id); }

void GameClip::gotoLabel(const std::string& label) {
  // A clip that sends the game clip on while an inner view is open closes that view first.
  if (dragDrop_ && dragDrop_->lastobj != 0 && startsWith(currentLabel(), "iner")) {
    dragDrop_->leaveInnerView();
    dragDrop_->lastFrame.clear();
  }
  gotoAndStop(label);
}

void GameClip::levelComplete() {
  // The play controls are stopped before the panel appears. Progress is not cleared here; that
  // waits for the panel to send the clip to "end".
  controls_->removel1();
  if (rt::Clip* g = child("great")) {
    g->visible = true;
    g->gotoAndStop(2);
  }
}

rt::Value GameClip::state(const std::string& name) const { return data_->get(name); }

void GameClip::saveState(const std::string& name, const rt::Value& value) {
  // A name or value the data refuses is not stored either, so the store does not get ahead of the
  // data.
  if (data_->set(name, value)) save(name, value);
}

void GameClip::visiblefalse(int item) { inventory_->visiblefalse(item); }

bool GameClip::hasRoomFor(int item) const {
  // An item already held needs no free slot, because it stacks on its own. During a pick-up flight
  // the answer is no, even with empty slots.
  return !inventory_->flying() && (inventory_->getspace(item) != 0 || inventory_->getfreespace() != 0);
}

bool GameClip::clickFunction(int item, const std::string& flag) { return inventory_->clickFunction(item, flag); }

rt::LevelHost* GameClip::theParent() const {
  LevelRoot* r = root();
  return r ? r->theParent() : nullptr;
}

void GameClip::offerSkip(rt::Clip& puzzle, SkipWin win) {
  // Without a level root the offer is dropped and the puzzle goes on unchanged.
  if (LevelRoot* r = root()) r->offerSkip(puzzle, std::move(win));
}

void GameClip::onDestroy() {
  // Leaving the level: what changed reaches disk now.
  if (sharedobj && sharedobj != scratch_.get() && sharedobj->dirty()) sharedobj->flush();
  controls_->shutdown();
}

}  // namespace engine
