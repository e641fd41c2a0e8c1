/*
 * Runs a level on faked services and plays it by pointer presses at the centres of the clips on
 * show. The level is built alone on the stage, inside a fake shell, or through the booted shell's
 * level select. Dotted paths are looked up among the shown clips, and taps, drags and walks
 * between rooms act on what is found, with wait moving the time on. Unloading flushes the stores,
 * which carries a save to the next load or restarted runtime. A fatal check ends only the helper
 * it stands in.
 */
#include "level_session.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>

#include "app/boot_registry.h"
#include "engine/hud_layout.h"
#include "engine/inventory_bar.h"
#include "engine/item_ledger.h"
#include "engine/inventory_slot.h"
#include "runtime/headless/layout_check.h"
#include "runtime/log.h"
#include "runtime/services.h"

namespace levels::test {

namespace {
// The constructor and restart both build their runtime here, so a restarted session finds the same
// folder, day and faked services as the first one.
std::unique_ptr<rt::Runtime> runtimeOn(const std::filesystem::path& dir) {
  rt::RuntimeOptions o;
  o.saveDir = dir;
  o.dayOfMonth = 5;
  o.services = rt::Services::fakes();  // nothing outside is contacted
  return std::make_unique<rt::Runtime>(std::move(o));
}
}  // namespace

LevelSession::LevelSession(LevelModule module, std::filesystem::path saveDir) : module_(std::move(module)) {
  rt::Log::clear();
  if (saveDir.empty()) {
    // One generator serves the whole process, so two sessions on the same store get different
    // folders. Only a folder chosen here is marked as owned and removed at the end; one passed in
    // is kept.
    static std::mt19937_64 rng{std::random_device{}()};
    saveDir = std::filesystem::temp_directory_path() / ("escape-" + module_.store + "-" + std::to_string(rng()));
    ownDir_ = true;
  }
  dir_ = saveDir;
  std::filesystem::create_directories(dir_);
  runtime_ = runtimeOn(dir_);
}

LevelSession::~LevelSession() {
  // The order matters: unload still needs the runtime to release the level and flush the stores,
  // the shell goes before the runtime it lives on, and the folder is removed once nothing writes
  // to it.
  unload();
  main_.reset();
  runtime_.reset();
  if (ownDir_) {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

void LevelSession::seedHeld(const std::vector<std::pair<int, int>>& items) {
  // A throwaway level is built just to read its spec; it is never put on the stage.
  auto root = std::dynamic_pointer_cast<engine::LevelRoot>(module_.make());
  ASSERT_TRUE(root && root->gameMc());
  const engine::LevelSpec& spec = root->gameMc()->spec();
  // A working copy of the level's data, brought up to the flags already in the store, so that the
  // accounting below starts from the save as seeded so far.
  engine::Data flags(spec.data);
  for (const auto& [key, value] : store().values())
    if (value.isBool() && flags.has(key)) flags.set(key, value);
  const engine::Family* taken = spec.data.family("obj_taken");
  int slot = 0;
  for (auto [item, count] : items) {
    ++slot;
    // Slots count from 1 in the order given: two units of item 7 listed first become inv1 = [true,
    // 1, 7, 2].
    seed("inv" + std::to_string(slot), rt::Value(rt::List{true, slot, item, count}));
    for (int n = 1; taken && n <= taken->count; ++n) {
      // Held units need a source, so objects that yield the item are marked taken until the
      // accounting covers the count. If objects 4 and 9 each add one unit of item 7, a count of 2
      // sets obj_taken4 and obj_taken9, and the loop stops at the next turn. Flags already set are
      // passed over, and each new one goes into both the working copy and the store.
      if (engine::accountItems(spec, flags, {})[item].left() >= count) break;
      std::string flag = engine::Data::compose("obj_taken", n);
      if (spec.itemForObject(n) != item || flags.flag(flag)) continue;
      flags.setFlag(flag);
      seed(flag, rt::Value(true));
    }
  }
}

void LevelSession::load(bool withShell) {
  unload();
  owner_ = runtime_->newOwner();
  rt::ClipPtr r;
  {
    // The level is built under its own owner, the one unload hands to releaseOwner, so what it
    // registers while being built can be released with it.
    rt::Runtime::OwnerScope as(owner_);
    r = module_.make();
  }
  r->setOwner(owner_);
  root_ = std::dynamic_pointer_cast<engine::LevelRoot>(r);
  if (withShell) {
    shell_ = std::make_shared<FakeShell>();
    runtime_->stage().addChild(shell_);
    shell_->addChild(r);
  } else {
    runtime_->stage().addChild(r);
  }
  wait(0);
}

void LevelSession::unload() {
  // With the booted shell only the session's pointer to the level is dropped; destroying the clip
  // here would take it away from under the shell that still holds it.
  if (main_) {  // the shell owns the module it loaded
    root_.reset();
    runtime_->flushStores();
    return;
  }
  if (root_) {
    // The owner is released while the clip still exists, and the level is destroyed before the
    // fake shell that is its parent.
    runtime_->releaseOwner(owner_);
    root_->removeAndDestroy();
    root_.reset();
  }
  if (shell_) {
    shell_->removeAndDestroy();
    shell_.reset();
  }
  runtime_->flushStores();
}

void LevelSession::newGame(bool withShell) {
  load(withShell);
  tap("play_btn");
  wait(50);
}

void LevelSession::continueGame() {
  tap("continue_btn");
  wait(50);
}

void LevelSession::restart() {
  // The stores are flushed before the runtime is dropped, since the new one shares only the folder
  // with it. Afterwards neither a level nor a shell is loaded, so one has to be loaded or booted
  // again.
  unload();
  main_.reset();
  shellLevel_ = 0;
  runtime_.reset();
  runtime_ = runtimeOn(dir_);
}

void LevelSession::bootShell(int level) {
  unload();
  shellLevel_ = level;
  // The shell's progress is written before the shell is built: for level 3, Index is 3 and
  // levelopen_3 is true.
  rt::Store* progress = runtime_->stores().open("room1");
  progress->set("Index", rt::Value(level));
  progress->set("levelopen_" + std::to_string(level), rt::Value(true));
  runtime_->flushStores();
  const auto& registry = app::BootRegistry::global();
  registry.installModules(runtime_->modules());
  ASSERT_NE(registry.shell(), nullptr) << "the shell is not built";
  {
    // The shell is built under an owner of its own, apart from the one a directly loaded level
    // gets.
    rt::Runtime::OwnerScope as(rt::kShellOwner);
    main_ = (*registry.shell())();
  }
  runtime_->stage().addChild(main_);
  wait(6000);  // the intro
  ASSERT_EQ(screen(), "level");
}

void LevelSession::startFromLevelSelect() {
  ASSERT_TRUE(main_) << "the shell is not booted";
  const std::string button = "S" + std::to_string(shellLevel_);
  // Turns at most five pages of the level select, so a button that never becomes tappable ends in
  // the failing tap below and not in an endless loop.
  for (int page = 0; page < 5 && !tappable(button); ++page) {
    tap("nextlevel");
    wait(600);
  }
  tap(button);
  wait(100);
  ASSERT_EQ(screen(), "game");
  rt::Clip* holder = main_->child("mc");
  ASSERT_TRUE(holder && holder->numChildren() > 0) << "level " << shellLevel_ << " did not load";
  // The level is the first child of the shell's holder; sharing it here lets game() and the
  // helpers built on it work as after a direct load.
  root_ = std::dynamic_pointer_cast<engine::LevelRoot>(holder->children().front());
  ASSERT_TRUE(root_ && root_->gameMc()) << "level " << shellLevel_ << " has no game clip";
}

std::string LevelSession::screen() const { return main_ ? main_->currentLabel() : std::string(); }

void LevelSession::backKey() {
  runtime_->stage().key(rt::kBackKey);
  wait(0);
}

// Needs a loaded level: root_ is followed without a check.
engine::GameClip& LevelSession::game() const { return *root_->gameMc(); }

rt::Store& LevelSession::store() const { return *runtime_->stores().open(module_.store); }

namespace {
void collectShown(rt::Clip& clip, const std::string& name, std::vector<rt::Clip*>& out) {
  for (const auto& c : clip.children()) {
    // A hidden clip cuts off its whole branch, so a visible child under a hidden parent is not
    // collected.
    if (!c->visible || c->destroyed()) continue;
    if (c->name() == name) out.push_back(c.get());
    collectShown(*c, name, out);
  }
}
}  // namespace

// The first name may sit anywhere on the stage and the rest is followed from there:
// "skippanel.opt.btnok" collects every shown "skippanel" and asks each for "opt.btnok". The search
// goes on past a match that lacks the rest or is not on stage, so two clips of the same name do
// not hide one another. Null means that nothing shown answers.
rt::Clip* LevelSession::find(const std::string& path) const {
  auto dot = path.find('.');
  std::string first = path.substr(0, dot);
  std::vector<rt::Clip*> found;
  collectShown(runtime_->stage(), first, found);
  for (rt::Clip* c : found) {
    rt::Clip* at = dot == std::string::npos ? c : c->find(path.substr(dot + 1));
    if (at && at->shownOnStage()) return at;
  }
  return nullptr;
}

rt::Clip* LevelSession::hitAt(const rt::Clip& clip) const {
  // Only the centre is tried, so a clip covered just there counts as covered even when its edges
  // are free.
  rt::Point p = clip.stageBounds().centre();
  return runtime_->stage().hitTarget(p.x, p.y);
}

bool LevelSession::tappable(const rt::Clip& clip) const {
  // Climbs from the clip that was hit to its parents, so a hit on a child counts as a hit on the
  // clip itself.
  for (rt::Clip* at = hitAt(clip); at; at = at->parent())
    if (at == &clip) return true;
  return false;
}

bool LevelSession::tappable(const std::string& path) const {
  rt::Clip* c = find(path);
  return c && tappable(*c);
}

namespace {
bool routedName(const std::string& name) {
  for (const std::string word : {"zoom", "main", "object"}) {
    // The word must be followed by digits alone: "zoom13" passes, "zoom" and "zoom1a" do not.
    if (name.rfind(word, 0) != 0 || name.size() == word.size()) continue;
    bool digits = true;
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    for (std::size_t i = word.size(); i < name.size(); ++i) digits &= std::isdigit(static_cast<unsigned char>(name[i])) != 0;
    if (digits) return true;
  }
  return name == "backbtn" || name == "closeBtn1";
}
}  // namespace

std::vector<std::string> LevelSession::untappableRoutedClips() const {
  std::vector<std::string> out;
  // Walks the tree with a stack of its own; a clip not on stage is skipped together with its
  // children.
  std::vector<rt::Clip*> todo{&game()};
  while (!todo.empty()) {
    rt::Clip* c = todo.back();
    todo.pop_back();
    for (const auto& child : c->children()) {
      if (!child->shownOnStage()) continue;
      if (routedName(child->name()) && !tappable(*child)) out.push_back(child->path());
      todo.push_back(child.get());
    }
  }
  return out;
}

// Goes through the start screen, each place with its hint page, the pause, the switched-off sound
// buttons and the inventory pages, and gathers faults as text, so one bad screen does not stop the
// rest. Places are jumped to directly, without walking the level's ways, and each overlay is
// hidden again before the next screen.
std::vector<std::string> LevelSession::layoutFaults(const std::string& level, bool completeHidden) {
  std::vector<std::string> out;
  const char* keep = std::getenv("ESCAPE_KEEP_PNG_DIR");  // a picture of each screen checked, when asked
  // The level's own clips of a place stay left of the inventory column, below the top bar and
  // clear of the Back button; the backdrop alone paints the dark bands behind the engine's buttons.
  std::set<std::string> own;
  for (const auto& [label, clips] : game().spec().places)
    for (const rt::Placement& p : clips)
      if (p.name != "backdrop") own.insert(p.name);
  rt::LayoutRules rules;
  rules.reserved = {{"the inventory column", engine::hud::kInventoryColumn}, {"the top bar", engine::hud::kTopBar},
                    {"the Back button", engine::hud::kBack}};
  // Only direct children of the game clip are held to the reserved areas. Names are pooled over
  // all places, so a name listed for one place counts in the others too.
  rules.keptOut = [this, &own](const rt::Clip& c) { return c.parent() == &game() && own.count(c.name()) > 0; };
  auto check = [&](const std::string& place) {
    // Hidden anew at each check, as moving to another place may have shown it again.
    if (rt::Clip* complete = completeHidden && place != "start screen" ? game().child("great") : nullptr)
      complete->visible = false;
    std::string png;
    if (keep) png = (std::filesystem::path(keep) / ("layout " + level + " " + place + ".png")).string();
    for (std::string& fault : rt::checkLayout(runtime_->stage(), level + " " + place, png, rules))
      out.push_back(std::move(fault));
    // A name carries no state tag: what a thing shows says its state.
    for (const std::string& text : rt::textsShown(runtime_->stage()))
      for (const char* tag : {"(open", "(done)", "(locked)", "(lifted)", "(shut)", "(solved)", "(up)", "(folded",
                               "(closed)", "(broken", "(filled", "(empty)", "(lit)"})
        if (text.find(tag) != std::string::npos)
          out.push_back(level + " " + place + ": \"" + text + "\" carries a state tag on its name");
  };
  reload();
  check("start screen");
  if (shown("continue_btn"))
    continueGame();
  else
    newGame(shell_ != nullptr);
  const auto& places = game().spec().places;
  for (const auto& [label, clips] : places) {
    game().gotoAndStop(label);
    wait(100);
    // A place may send play elsewhere on entry; that is noted, and the wrong screen is not checked
    // under this name.
    if (this->label() != label) {
      out.push_back(level + " " + label + ": the place cannot be shown");
      continue;
    }
    check(label);
    auto hints = game().spec().hints.find(label);
    rt::Clip* box = game().child("hintbox");
    if (hints != game().spec().hints.end() && box) {
      box->visible = true;
      box->gotoAndStop(label);
      check(label + " hint page");
      box->visible = false;
    }
  }
  if (!places.empty()) {
    game().gotoAndStop(places.begin()->first);
    wait(100);
    if (rt::Clip* pause = game().child("pauseBg")) {
      pause->visible = true;
      check("pause");
      pause->visible = false;
    }
    // The music and sound buttons switched off.
    for (const char* name : {"mutebtn", "soundbtn"})
      if (rt::Clip* b = game().child(name)) b->gotoAndStop(2);
    check(places.begin()->first + " with music and sound off");
    for (const char* name : {"mutebtn", "soundbtn"})
      if (rt::Clip* b = game().child(name)) b->gotoAndStop(1);
    // Every item in the inventory, page by page (five slots a page).
    const int items = game().spec().itemCount();
    for (int item = 1; item <= items; ++item) inventory().clickFunction(item, "");
    wait(3000);
    // Adding 4 before dividing rounds up: 12 items give 16 / 5 = 3 pages. No more than six pages
    // are looked at.
    for (int page = 1; page <= std::min(6, (items + 4) / 5); ++page) {
      check("inventory page " + std::to_string(page));
      inventory().down_Fun();
      wait(1000);
    }
  }
  return out;
}

void LevelSession::pressAt(rt::Point p) {
  runtime_->stage().pointerDown(p.x, p.y);
  wait(0);
}

void LevelSession::releaseAt(rt::Point p) {
  runtime_->stage().pointerUp(p.x, p.y);
  wait(0);
}

void LevelSession::tap(const std::string& path, int times) {
  for (int i = 0; i < times; ++i) {
    // Looked up again for every tap, because the one before may have moved, replaced or hidden the
    // clip.
    rt::Clip* c = find(path);
    ASSERT_NE(c, nullptr) << "nothing shown answers to " << path << " on " << label();
    rt::Clip* hit = hitAt(*c);
    ASSERT_TRUE(tappable(*c)) << path << " is covered by " << (hit ? hit->path() : std::string("nothing"));
    rt::Point p = c->stageBounds().centre();
    pressAt(p);
    releaseAt(p);
  }
}

void LevelSession::take(int object) {
  tap("object" + std::to_string(object));
  wait(600);
}

void LevelSession::drag(int item, const std::string& path) {
  ASSERT_TRUE(shown(path)) << "nothing shown answers to " << path;
  // The target is handed over as a lookup and not as a point, since dragTo asks for it only after
  // the press on the slot.
  dragTo(item, [this, path]() -> std::optional<rt::Point> {
    rt::Clip* target = find(path);  // a close-up may have opened meanwhile
    if (!target) return std::nullopt;
    return target->stageBounds().centre();
  });
}

void LevelSession::dropAt(int item, rt::Point to) {
  dragTo(item, [to]() -> std::optional<rt::Point> { return to; });
}

void LevelSession::dragTo(int item, const std::function<std::optional<rt::Point>()>& where) {
  engine::Inventory& inv = inventory();
  // Slots count from 1 and 0 means not held; pages count from 0, so with five slots a page slot 5
  // is on page 0 and slot 6 on page 1.
  int n = inv.getspace(item);
  ASSERT_NE(n, 0) << "item " << item << " is not held";
  const int page = (n - 1) / engine::InventoryBar::kPerPage;
  // The limit on turns ends the loop even if the bar stops short of the page; the check on the
  // slot then fails.
  for (int turns = 0; turns < 30 && inv.invcnt != page; ++turns) {
    if (inv.invcnt < page) inv.down_Fun();
    else inv.up_Fun();
  }
  rt::Clip* slot = game().bar()->slot(n);
  ASSERT_TRUE(slot && slot->shownOnStage()) << "the slot of item " << item << " is not shown";
  rt::Point from = slot->stageBounds().centre();
  // The press comes before the target is asked for, because it can change what is on show.
  pressAt(from);
  std::optional<rt::Point> to = where();
  ASSERT_TRUE(to.has_value()) << "the drop target went away";
  runtime_->stage().pointerMove(to->x, to->y);
  wait(0);
  releaseAt(*to);
}

void LevelSession::dragFrom(const std::string& fromPath, const std::string& toPath) {
  rt::Clip* from = find(fromPath);
  // Both ends are found before the press, so the drop goes to where the target stood at the start.
  rt::Clip* to = find(toPath);
  ASSERT_TRUE(from && to) << fromPath << " or " << toPath << " is not shown";
  rt::Point a = from->stageBounds().centre(), b = to->stageBounds().centre();
  pressAt(a);
  runtime_->stage().pointerMove(b.x, b.y);
  wait(0);
  releaseAt(b);
}

void LevelSession::open(int item) {
  ASSERT_NE(inventory().getspace(item), 0) << "item " << item << " is not held";
  drag(item, "inventory_mc");  // a press on its slot opens the close-up; the release does nothing
}

void LevelSession::setDials(const std::string& lock, const std::vector<int>& positions) {
  // Counts on every dial standing at 1 beforehand: {3, 1, 2} taps s1 twice, leaves s2 alone and
  // taps s3 once.
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (positions[i] > 1) tap(lock + ".s" + std::to_string(i + 1), positions[i] - 1);
}

void LevelSession::press(const std::string& lock, const std::vector<int>& buttons) {
  for (int b : buttons) tap(lock + ".s" + std::to_string(b));
}

void LevelSession::wait(double ms) { runtime_->advance(ms); }

void LevelSession::leaveViews() {
  // Close-ups are left before zooms, so a zoom that comes back into view is left by its own
  // button. Four taps at most are spent on each kind, which ends the loop when a label does not
  // change.
  for (int i = 0; i < 4 && label().rfind("iner", 0) == 0; ++i) tap("closeBtn1");
  for (int i = 0; i < 4 && label().rfind("zoom", 0) == 0; ++i) tap("backbtn");
}

std::vector<Way> LevelSession::route(const std::string& from, const std::string& to) const {
  // The fewest hops over the ways that are open now (a way is open when its first tap is shown on
  // its scene; a scene other than the current one is judged by its ways alone).
  std::map<std::string, std::pair<std::string, Way>> came;
  // Searches breadth first over the module's ways, so the first time a scene is reached is by the
  // fewest hops. `came` keeps the scene each one was reached from. Whether a way is open on screen
  // is settled later, in goTo.
  std::deque<std::string> todo{from};
  std::set<std::string> seen{from};
  while (!todo.empty()) {
    std::string at = todo.front();
    todo.pop_front();
    if (at == to) break;
    auto it = module_.ways.find(at);
    if (it == module_.ways.end()) continue;
    for (const auto& [next, ways] : it->second) {
      if (seen.count(next) || ways.empty()) continue;
      seen.insert(next);
      came[next] = {at, {}};
      todo.push_back(next);
    }
  }
  std::vector<Way> hops;
  if (!came.count(to)) return hops;
  // Walks back from the target and inserts at the front: with main3 reached from main2 and main2
  // from main1, the hops come out as main2, main3. Each holds just the scene's name. No hops come
  // back when the target cannot be reached or is the start itself.
  for (std::string at = to; at != from; at = came[at].first) hops.insert(hops.begin(), Way{at});
  return hops;
}

void LevelSession::goTo(const std::string& target) {
  if (label() == target) return;
  if (target.rfind("zoom", 0) == 0) {
    auto it = game().spec().views.find(target);
    ASSERT_NE(it, game().spec().views.end()) << target << " is no view";
    // A view is entered from its owner, so the owner is reached first, by this same method, and
    // the view's clip is tapped there.
    goTo(it->second.owner);
    tap(target);
    ASSERT_EQ(label(), target);
    return;
  }
  leaveViews();
  if (label() == target) return;
  const auto hops = route(label(), target);
  ASSERT_FALSE(hops.empty()) << "no way from " << label() << " to " << target;
  for (const Way& hop : hops) {
    const std::string next = hop.front();
    // The label is read afresh at each hop, and the first way whose opening tap is on show is
    // taken; the others are not tried after it.
    const auto& ways = module_.ways.at(label()).at(next);
    bool went = false;
    for (const Way& way : ways) {
      if (!shown(way.front())) continue;
      for (const auto& step : way) tap(step);
      went = true;
      break;
    }
    ASSERT_TRUE(went) << "no open way from " << label() << " to " << next;
    ASSERT_EQ(label(), next) << "the way to " << target;
  }
}

LevelModule LevelModule::of(const kit::Level& level, Ways ways) {
  LevelModule m;
  m.store = level.spec()->storeName;
  // The level is held by reference, so it has to outlive the module and every session made from
  // it.
  m.make = [&level] { return level.makeRoot(); };
  m.ways = std::move(ways);
  return m;
}

void playRoad(LevelSession& s, const Road& road, std::size_t from, std::size_t to) {
  // `to` is left out and a value past the end is cut to the road's length: from 0 to 3 plays the
  // first three steps, traced as 1 to 3.
  for (std::size_t k = from; k < to && k < road.size(); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1) + ": " + road[k].name);
    road[k].play(s);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

std::size_t stepsBefore(const Road& road, const std::string& name) {
  // Matches the beginning of a step's name. The index found equals the number of steps before it,
  // so it can be passed to playRoad as `to` to stop just short of that step.
  for (std::size_t k = 0; k < road.size(); ++k)
    if (road[k].name.rfind(name, 0) == 0) return k;
  ADD_FAILURE() << "no step " << name;
  return road.size();
}

void boardMoves(LevelSession& s, const std::string& board, const std::vector<std::pair<int, int>>& moves,
                std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to && i < moves.size(); ++i) {
    // A move is two taps, on the cell left and the cell entered: {4, 5} taps a4, then a5.
    s.tap(board + ".mc.a" + std::to_string(moves[i].first));
    s.tap(board + ".mc.a" + std::to_string(moves[i].second));
    s.wait(550);  // the move's copies travel under the blocker
  }
}

std::vector<int> boardCells(LevelSession& s, const std::string& board, int cells) {
  std::vector<int> frames;
  for (int k = 1; k <= cells; ++k) {
    rt::Clip* c = s.find(board + ".mc.a" + std::to_string(k));
    // Cell k lands at index k - 1, and a cell not on show is given as 0.
    frames.push_back(c ? c->currentFrame() : 0);
  }
  return frames;
}

}  // namespace levels::test
