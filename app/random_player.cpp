#include "app/random_player.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <system_error>

#include "app/game_hooks.h"
#include "engine/game_clip.h"
#include "engine/data.h"
#include "engine/inventory.h"
#include "engine/inventory_bar.h"
#include "engine/kinds/puzzle_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "shell/main.h"

namespace app {
namespace {

constexpr std::size_t kRecentSteps = 12;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

template <class Fn>
void forEachShown(rt::Clip& clip, Fn&& fn) {
  for (const auto& child : clip.children()) {
    if (!child->visible || child->destroyed()) continue;
    fn(*child);
    forEachShown(*child, fn);
  }
}

// A clip a player would aim at: a routed name or one that listens to the pointer.
bool interesting(const rt::Clip& c) {
  const std::string& n = c.name();
  return startsWith(n, "main") || startsWith(n, "zoom") || startsWith(n, "object") || n == "backbtn" ||
         n == "closeBtn1" || c.buttonMode || c.hasListeners(rt::PointerType::Click) ||
         c.hasListeners(rt::PointerType::Press) || c.hasListeners(rt::PointerType::Release);
}

// An invariant that broke inside a step of several turns.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool onStageArea(const rt::Point& p) { return p.x >= 0 && p.y >= 0 && p.x < rt::kStageWidth && p.y < rt::kStageHeight; }

const char* actionName(int a) {
  static const char* names[] = {"tap clip", "tap point", "drag", "idle", "back key", "leave and continue",
                                "deactivate", "idle event", "skip win"};
  return names[a];
}

// The place the level stands on, for the step log.
std::string where() {
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  if (!game) return "";
  return " [" + (game->currentLabel().empty() ? "frame " + std::to_string(game->currentFrame())
                                               : game->currentLabel()) + "]";
}

}  // namespace

std::string RandomPlayReport::summary(const RandomPlayOptions& options) const {
  std::ostringstream out;
  out << "random play of " << (target.shell ? std::string("the shell") : "level " + std::to_string(target.level))
      << ", seed " << options.seed << ": " << steps << " steps";
  if (ok()) {
    out << ", every invariant held (";
    bool first = true;
    for (const auto& [name, count] : actions) {
      out << (first ? "" : ", ") << count << " " << name;
      first = false;
    }
    out << "); " << places.size() << " places seen (";
    first = true;
    for (const auto& place : places) {
      out << (first ? "" : " ") << place;
      first = false;
    }
    out << "), most units held: " << mostUnits;
    for (const auto& [level, share] : coverage) {
      out << "; level " << level << ": " << share.first << " of " << share.second << " places ("
          << (share.second ? 100 * share.first / share.second : 0) << " %)";
      // What stayed unseen tells where the player gets stuck.
      auto missed = unseen.find(level);
      if (missed == unseen.end() || missed->second.empty()) continue;
      out << ", not seen:";
      for (const auto& place : missed->second) out << " " << place;
    }
    out << "\n";
    return out.str();
  }
  out << ", then: " << fault << "\nthe last steps:\n";
  for (const auto& line : recent) out << "  " << line << "\n";
  return out.str();
}

RandomPlayer::RandomPlayer(const BootRegistry& registry, RandomPlayOptions options)
    : registry_(registry),
      options_(options),
      rng_(options.seed),
      scratch_("escape-random"),
      invariants_(scratch_.path()) {}

RandomPlayer::~RandomPlayer() {
  loader_.reset();
  preludeHooks_.reset();
  if (shell_) shell_->removeAndDestroy();
}

int RandomPlayer::number(int lo, int hi) {
  return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1));
}

void RandomPlayer::turn() { rt::Runtime::current().scheduler().advance(0); }

RandomPlayReport RandomPlayer::run() {
  RandomPlayReport report;
  if (scratch_.path().empty()) {
    report.fault = "cannot make a scratch folder";
    report.started = false;
    return report;
  }
  report.target = options_.target;
  if (std::string why = boot(); !why.empty()) {
    report.fault = "cannot start: " + why;
    report.started = false;
    return report;
  }
  report.target = options_.target;
  for (int i = 1; i <= options_.steps; ++i) {
    Action action = pick();
    std::string what;
    try {
      what = step(action);
    } catch (const Broken& e) {
      report.fault = e.what();
    } catch (const std::exception& e) {
      report.fault = std::string("a step threw: ") + e.what();
    }
    report.steps = i;
    report.recent.push_back(std::to_string(i) + ": " + what + where());
    if (report.recent.size() > kRecentSteps) report.recent.erase(report.recent.begin());
    ++report.actions[actionName(static_cast<int>(action))];
    note(report);
    if (report.fault.empty()) {
      if (std::string why = invariants_.check(); !why.empty()) report.fault = why;
    }
    if (!report.fault.empty()) break;
  }
  return report;
}

// What the run has reached, to tell a run that explored from one that stood still.
void RandomPlayer::note(RandomPlayReport& report) {
  auto& stage = rt::Runtime::current().stage();
  if (shell_ && !shell_->destroyed() && !shell_->currentLabel().empty())
    report.places.insert("shell:" + shell_->currentLabel());
  engine::GameClip* game = findGameClip(stage);
  if (!game) return;
  const std::string& label = game->currentLabel();
  if (!label.empty()) report.places.insert(label);
  seen_.insert(label);
  const int level = game->spec().number;
  auto& places = levelPlaces_[level];
  if (places.empty())
    for (const auto& [name, placements] : game->spec().places) places.insert(name);
  int seen = 0;
  std::vector<std::string>& unseen = report.unseen[level];
  unseen.clear();
  for (const auto& place : places) {
    if (seen_.count(place)) ++seen;
    else unseen.push_back(place);
  }
  report.coverage[level] = {seen, static_cast<int>(places.size())};
  int units = 0;
  if (engine::InventoryBar* bar = game->bar())
    for (int n = 1; n <= engine::InventoryBar::kSlots; ++n)
      if (auto* s = bar->slot(n); s && s->free == 1) units += s->count;
  report.mostUnits = std::max(report.mostUnits, units);
}

// ------------------------------------------------------------------ booting

std::string RandomPlayer::boot() {
  auto& runtime = rt::Runtime::current();
  registry_.installModules(runtime.modules());
  if (!options_.prelude.empty()) {
    preludeHooks_ = std::make_unique<LiveGameHooks>(registry_);
    std::ostringstream out;
    rt::ScriptRunner runner(*preludeHooks_, out);
    if (runner.run(options_.prelude, "prelude") != rt::ScriptRunner::kPassed) return "the prelude failed: " + out.str();
    for (const auto& child : runtime.stage().children())
      if (dynamic_cast<shell::Main*>(child.get())) shell_ = child;
    // What the prelude started decides how the level is left.
    options_.target.shell = shell_ != nullptr;
    if (!shell_) {
      engine::GameClip* game = findGameClip(runtime.stage());
      if (!game) return "the prelude started no level";
      options_.target.level = game->spec().number;
    }
    return "";
  }
  if (!options_.target.shell) return loadLevel();
  const auto* factory = registry_.shell();
  if (!factory) return "the shell is not built";
  rt::Runtime::OwnerScope as(rt::kShellOwner);
  shell_ = (*factory)();
  if (!shell_) return "the shell built nothing";
  runtime.stage().addChild(shell_);
  turn();
  return "";
}

std::string RandomPlayer::loadLevel() {
  const int level = options_.target.level;
  if (!registry_.level(level)) return "level " + std::to_string(level) + " is not built";
  auto& runtime = rt::Runtime::current();
  loader_ = std::make_unique<rt::Loader>();
  rt::ClipPtr root;
  std::string error;
  loader_->onComplete = [&root](rt::ClipPtr r) { root = std::move(r); };
  loader_->onIOError = [&error](const std::string& message) { error = message; };
  if (!loader_->load(BootRegistry::modulePath(level))) return loader_->errorMessage;
  for (int turns = 0; turns < 100 && !root && error.empty(); ++turns) turn();
  loader_->onComplete = nullptr;
  loader_->onIOError = nullptr;
  if (!error.empty()) return error;
  if (!root) return "level " + std::to_string(level) + " did not finish loading";
  runtime.stage().addChild(root);
  turn();
  return "";
}

// ------------------------------------------------------------------ steps

RandomPlayer::Action RandomPlayer::pick() {
  // Weights out of 100, most of them the taps and drags of play.
  int r = number(0, 99);
  if (r < 41) return Action::TapClip;
  if (r < 49) return Action::SkipWin;
  if (r < 55) return Action::TapPoint;
  if (r < 75) return Action::Drag;
  if (r < 85) return Action::Idle;
  if (r < 90) return Action::BackKey;
  if (r < 93) return Action::LeaveAndContinue;
  if (r < 97) return Action::Deactivate;
  return Action::IdleEvent;
}

// The places where an item held now has a drop rule or a socket still open.
void RandomPlayer::noteWanted() {
  wanted_.clear();
  wantedItems_.clear();
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  if (!game) return;
  const engine::Data& data = game->data();
  for (const engine::DropEntry& entry : game->spec().drops) {
    if (const auto* rule = std::get_if<engine::DropRule>(&entry)) {
      if (!data.flag(rule->flag) && game->inventory().holds(rule->item)) {
        wanted_.insert(rule->label);
        wantedItems_[rule->label].insert(rule->item);
      }
    } else if (const auto* group = std::get_if<engine::SocketGroup>(&entry)) {
      if (!game->inventory().holds(group->item)) continue;
      for (int k = 0; k < group->sockets; ++k)
        if (!data.flag(engine::Data::compose("obj_hit", group->firstFlag + k))) {
          wanted_.insert(group->label);
          wantedItems_[group->label].insert(group->item);
        }
    }
  }
}

std::string RandomPlayer::currentPlace() const {
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  if (!game || !game->isPlace(game->currentLabel())) return "";
  return game->currentLabel();
}

// A step that moved the player from one place to another shows a way between them; a tap that did
// it shows where that clip leads.
void RandomPlayer::noteWays(const std::string& from, const std::string& key) {
  const std::string to = currentPlace();
  if (from.empty() || to.empty() || from == to) return;
  ways_[from].insert(to);
  if (!key.empty()) leadsTo_[key] = to;
}

// The place on show has something left to do while an unsolved puzzle or a thing to pick up shows.
void RandomPlayer::noteUnfinished() {
  const std::string place = currentPlace();
  if (place.empty()) return;
  bool open = false;
  forEachShown(rt::Runtime::current().stage(), [&](rt::Clip& c) {
    if (open) return;
    if (auto* p = dynamic_cast<engine::PuzzleClip*>(&c); p && !p->solved()) open = true;
    else if (startsWith(c.name(), "object") && c.w > 0 && c.h > 0) open = true;
  });
  if (open) unfinished_.insert(place);
  else unfinished_.erase(place);
}

// When a flag rises, what was tried here may act otherwise now (a gate's handle turns once its key
// is in): the tries at this place are forgotten, so its clips and targets are worth a fresh look.
void RandomPlayer::forgetTriesOnProgress(const std::string& place) {
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  if (!game) return;
  int raised = 0;
  for (const auto& [name, on] : PlayInvariants::flagsOf(*game)) raised += on ? 1 : 0;
  if (raised == flagsRaised_) return;
  flagsRaised_ = raised;
  if (place.empty()) return;
  const std::string prefix = place + ">";
  for (auto it = tried_.lower_bound(prefix); it != tried_.end() && startsWith(it->first, prefix.c_str());)
    it = tried_.erase(it);
}

// Steps from each known place to the nearest one with something to do, over the ways seen.
void RandomPlayer::measureDistances() {
  distance_.clear();
  std::map<std::string, std::set<std::string>> back;
  for (const auto& [from, tos] : ways_)
    for (const auto& to : tos) back[to].insert(from);
  std::vector<std::string> frontier;
  for (const auto* goals : {&wanted_, &unfinished_})
    for (const auto& place : *goals)
      if (distance_.emplace(place, 0).second) frontier.push_back(place);
  for (std::size_t i = 0; i < frontier.size(); ++i) {
    const std::string place = frontier[i];
    for (const auto& from : back[place])
      if (distance_.emplace(from, distance_[place] + 1).second) frontier.push_back(from);
  }
}

std::string RandomPlayer::step(Action action) {
  auto& runtime = rt::Runtime::current();
  noteWanted();
  noteUnfinished();
  measureDistances();
  const std::string from = currentPlace();
  forgetTriesOnProgress(from);
  lastTap_.clear();
  std::string what;
  switch (action) {
    case Action::TapClip: what = tapClip(); break;
    case Action::TapPoint: what = tapPoint(); break;
    case Action::Drag: what = drag(); break;
    case Action::Idle: what = idle(); break;
    case Action::BackKey:
      runtime.stage().key(rt::kBackKey);
      turn();
      what = "back key";
      break;
    case Action::LeaveAndContinue: what = leaveAndContinue(); break;
    case Action::Deactivate: what = deactivate(); break;
    case Action::SkipWin: what = skipWin(); break;
    case Action::IdleEvent:
      runtime.lifecycle().fire(rt::LifecycleEvent::Idle);
      turn();
      runtime.lifecycle().fire(rt::LifecycleEvent::Present);
      turn();
      what = "idle, then present";
      break;
  }
  // A little time after most steps, so that taps also land while things move.
  static const double pauses[] = {0, 0, 10, 42, 100, 250};
  runtime.advance(pauses[number(0, 5)]);
  noteWays(from, lastTap_);
  return what;
}

void RandomPlayer::tapAt(double x, double y) {
  auto& stage = rt::Runtime::current().stage();
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
  turn();
}

rt::Clip* RandomPlayer::randomClip(bool wanted) {
  std::vector<rt::Clip*> clips;
  forEachShown(rt::Runtime::current().stage(), [&](rt::Clip& c) {
    if (c.w <= 0 || c.h <= 0) return;
    if (!onStageArea(c.stageBounds().centre())) return;
    if (!wanted || interesting(c)) clips.push_back(&c);
  });
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(number(0, static_cast<int>(clips.size()) - 1))];
}

rt::Clip* RandomPlayer::shownNamed(const std::string& name) {
  rt::Clip* found = nullptr;
  forEachShown(rt::Runtime::current().stage(), [&](rt::Clip& c) {
    if (!found && c.name() == name) found = &c;
  });
  return found;
}

std::size_t RandomPlayer::pickWeighted(const std::vector<std::uint64_t>& weights) {
  std::uint64_t total = 0;
  for (auto w : weights) total += w;
  if (total == 0) return static_cast<std::size_t>(number(0, static_cast<int>(weights.size()) - 1));
  std::uint64_t r = rng_() % total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return i;
    r -= weights[i];
  }
  return weights.size() - 1;
}

std::string RandomPlayer::tryKey(const rt::Clip& clip, const std::string& what) const {
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  std::string place = game ? game->currentLabel() : shell_ ? shell_->currentLabel() : "";
  return place + ">" + what + ">" + clip.path();
}

std::uint64_t RandomPlayer::novelty(rt::Clip& clip, const std::string& key) const {
  std::uint64_t weight = 1000;
  const std::string& name = clip.name();
  engine::GameClip* game = findGameClip(rt::Runtime::current().stage());
  if (game) {
    // A routed clip whose place was never seen, or where a held item has a target still open; an
    // object to pick up.
    const bool routed = (startsWith(name, "main") || startsWith(name, "zoom")) && game->isPlace(name);
    if (routed && (!seen_.count(name) || wanted_.count(name)))
      weight *= 20;
    else if (startsWith(name, "object"))
      weight *= 10;
    // A control of a puzzle not solved yet.
    for (rt::Clip* up = clip.parent(); up && up != game; up = up->parent())
      if (startsWith(up->name(), "puzzlesolved")) {
        if (!game->data().flag(up->name())) weight *= 3;
        break;
      }
  }
  // A clip known to lead nearer to something left to do: the nearer, the stronger its pull (which
  // wears off with tries like any other, so an undoable task cannot hold the player).
  if (auto led = leadsTo_.find(key); led != leadsTo_.end()) {
    auto there = distance_.find(led->second), here = distance_.find(currentPlace());
    if (there != distance_.end() && (here == distance_.end() || there->second < here->second))
      weight = weight * 8 / (1 + static_cast<std::uint64_t>(there->second));
  }
  auto it = tried_.find(key);
  const std::uint64_t times = it == tried_.end() ? 0 : static_cast<std::uint64_t>(it->second);
  // The ways out of a view never lose their pull, or the player stays in a close-up for good.
  if (name == "backbtn" || name == "closeBtn1") return weight * 16;
  // Scene buttons lose their pull slowly: the way to a place with something left to do.
  if (startsWith(name, "main")) return weight * 64 / (1 + times);
  return weight * 64 / ((1 + times) * (1 + times));
}

rt::Clip* RandomPlayer::novelClip() {
  std::vector<rt::Clip*> clips;
  std::vector<std::uint64_t> weights;
  forEachShown(rt::Runtime::current().stage(), [&](rt::Clip& c) {
    if (c.w <= 0 || c.h <= 0 || !interesting(c)) return;
    if (!onStageArea(c.stageBounds().centre())) return;
    clips.push_back(&c);
    weights.push_back(novelty(c, tryKey(c, "tap")));
  });
  if (clips.empty()) return nullptr;
  rt::Clip* chosen = clips[pickWeighted(weights)];
  lastTap_ = tryKey(*chosen, "tap");
  ++tried_[lastTap_];
  return chosen;
}

std::string RandomPlayer::tapClip() {
  const int kind = number(0, 9);
  rt::Clip* c = kind < 7 ? novelClip() : randomClip(kind < 9);
  if (!c) return tapPoint();
  std::string path = c->path();
  rt::Point p = c->stageBounds().centre();
  tapAt(p.x, p.y);
  return "tap " + path;
}

std::string RandomPlayer::tapPoint() {
  const rt::Point p = stagePoint();
  tapAt(p.x, p.y);
  return "tap at " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// How a drag chooses: chances in tenths of the drags, weights relative to one another.
constexpr int kTurnBarToWantedTenths = 7;      // the bar turns to an item held for a target here
constexpr int kNovelDragTenths = 7;            // the drag tries an item on a target not yet tried
constexpr int kInterestingFallbackTenths = 7;  // with no target chosen: an interesting clip
constexpr int kOffStageTenths = 1;             // the finger leaves the stage before it lifts
constexpr std::uint64_t kDropTargetWeight = 64000;  // a drop target or socket of the level
constexpr std::uint64_t kInterestingWeight = 8000;  // a place, a pick-up, a control
constexpr std::uint64_t kOtherClipWeight = 1000;    // any other shown clip
constexpr std::uint64_t kWantedItemFactor = 50;     // an item held for a target here

bool RandomPlayer::chance(int tenths) { return number(0, 9) < tenths; }

rt::Point RandomPlayer::stagePoint() {
  const double x = number(0, static_cast<int>(rt::kStageWidth) - 1);
  const double y = number(0, static_cast<int>(rt::kStageHeight) - 1);
  return {x, y};
}

std::optional<std::string> RandomPlayer::turnBarToWantedItem(engine::GameClip& game) {
  const auto here = wantedItems_.find(game.currentLabel());
  if (here == wantedItems_.end()) return std::nullopt;
  const engine::Inventory& inv = game.inventory();
  for (int item : here->second) {
    const int n = inv.getspace(item);
    if (n == 0 || (n - 1) / engine::InventoryBar::kPerPage == inv.invcnt) continue;
    rt::Clip* arrow = shownNamed((n - 1) / engine::InventoryBar::kPerPage < inv.invcnt ? "upbtn" : "downbtn");
    if (!arrow) break;
    const rt::Point p = arrow->stageBounds().centre();
    tapAt(p.x, p.y);
    return "tap " + arrow->path() + " toward item " + std::to_string(item);
  }
  return std::nullopt;
}

std::string RandomPlayer::drag() {
  auto& stage = rt::Runtime::current().stage();
  engine::GameClip* game = findGameClip(stage);
  engine::InventoryBar* bar = game ? game->bar() : nullptr;
  std::vector<engine::InventorySlot*> filled;
  if (bar)
    for (int n = 1; n <= engine::InventoryBar::kSlots; ++n)
      if (auto* s = bar->slot(n); s && s->free == 1 && s->shownOnStage()) filled.push_back(s);
  // An item with a drop rule or socket still open here, held on a page the bar does not show: the
  // player turns the bar to it first, as the item can be dragged only from its shown slot.
  if (bar && chance(kTurnBarToWantedTenths))
    if (auto turned = turnBarToWantedItem(*game)) return *turned;
  if (filled.empty()) return tapClip();
  // Most drags try an item on a target it was not tried on yet, here; the rest are anywhere. The
  // slot is chosen by what its item has left to try, the target once the press has acted.
  const bool novel = chance(kNovelDragTenths);
  auto itemKey = [](const engine::InventorySlot& s) { return "item " + std::to_string(s.objectId); };
  // Any shown clip may be where an item goes; the level's drop targets and their sockets first.
  std::set<std::string> dropTargets;
  for (const engine::DropEntry& entry : game->spec().drops) {
    if (const auto* rule = std::get_if<engine::DropRule>(&entry)) dropTargets.insert(rule->target);
    else if (const auto* group = std::get_if<engine::SocketGroup>(&entry)) dropTargets.insert(group->target);
  }
  auto shownTargets = [&] {
    std::vector<rt::Clip*> targets;
    forEachShown(stage, [&](rt::Clip& c) {
      if (c.w > 0 && c.h > 0 && onStageArea(c.stageBounds().centre())) targets.push_back(&c);
    });
    return targets;
  };
  auto untried = [&](const rt::Clip& t, const std::string& item) {
    auto it = tried_.find(tryKey(t, item));
    std::uint64_t times = it == tried_.end() ? 0 : static_cast<std::uint64_t>(it->second);
    const bool target = dropTargets.count(t.name()) || (t.parent() && dropTargets.count(t.parent()->name()));
    return (target ? kDropTargetWeight : interesting(t) ? kInterestingWeight : kOtherClipWeight) / (1 + times);
  };
  engine::InventorySlot* slot = nullptr;
  if (novel) {
    const auto targets = shownTargets();
    // An item with a drop rule or socket still open here comes first.
    const auto here = wantedItems_.find(game->currentLabel());
    std::vector<std::uint64_t> weights;
    for (engine::InventorySlot* s : filled) {
      std::uint64_t w = 0;
      for (rt::Clip* t : targets) w += untried(*t, itemKey(*s));
      if (here != wantedItems_.end() && here->second.count(s->objectId)) w *= kWantedItemFactor;
      weights.push_back(w);
    }
    slot = filled[pickWeighted(weights)];
  }
  if (!slot) slot = filled[static_cast<std::size_t>(number(0, static_cast<int>(filled.size()) - 1))];
  std::string from = "slot " + std::to_string(slot->number) + " (item " + std::to_string(slot->objectId) + ")";
  rt::Point a = slot->stageBounds().centre();
  stage.pointerDown(a.x, a.y);
  turn();
  rt::Clip* target = nullptr;
  const std::string item = itemKey(*slot);
  if (novel) {
    const auto targets = shownTargets();
    std::vector<std::uint64_t> weights;
    for (rt::Clip* t : targets) weights.push_back(untried(*t, item));
    if (!targets.empty()) {
      target = targets[pickWeighted(weights)];
      ++tried_[tryKey(*target, item)];
    }
  }
  if (!target) target = randomClip(chance(kInterestingFallbackTenths));
  std::string to = target ? target->path() : "nowhere";
  rt::Point b = target ? target->stageBounds().centre() : stagePoint();
  stage.pointerMove((a.x + b.x) / 2, (a.y + b.y) / 2);
  turn();
  stage.pointerMove(b.x, b.y);
  turn();
  if (chance(kOffStageTenths)) {
    stage.pointerLeave();
    stage.pointerUp(b.x, b.y);
    turn();
    return "drag " + from + " off the stage";
  }
  stage.pointerUp(b.x, b.y);
  turn();
  return "drag " + from + " to " + to;
}

std::string RandomPlayer::idle() {
  static const double spans[] = {0, 41.7, 100, 500, 1500, 5000};
  double ms = spans[number(0, 5)];
  rt::Runtime::current().advance(ms);
  return "wait " + std::to_string(static_cast<int>(ms)) + " ms";
}

// A puzzle on its page, unsolved, is won as a paid skip would win it: no chance opens a lock of
// twelve dials, and what lies behind it should be played too.
std::string RandomPlayer::skipWin() {
  std::vector<engine::PuzzleClip*> puzzles;
  forEachShown(rt::Runtime::current().stage(), [&](rt::Clip& c) {
    if (auto* p = dynamic_cast<engine::PuzzleClip*>(&c); p && !p->solved()) puzzles.push_back(p);
  });
  // In a seeded order, the first that takes the win.
  while (!puzzles.empty()) {
    const auto k = static_cast<std::size_t>(number(0, static_cast<int>(puzzles.size()) - 1));
    engine::PuzzleClip* puzzle = puzzles[k];
    const std::string name = puzzle->name();
    if (puzzle->winAsSkipped()) {
      turn();
      return "skip win " + name;
    }
    puzzles.erase(puzzles.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return tapClip();
}

std::string RandomPlayer::deactivate() {
  auto& runtime = rt::Runtime::current();
  runtime.lifecycle().fire(rt::LifecycleEvent::Deactivate);
  turn();
  runtime.advance(number(0, 3) * 1000);
  runtime.lifecycle().fire(rt::LifecycleEvent::Activate);
  turn();
  return "deactivate, then activate";
}

// Leaves the level (unloads the module alone, or goes to level select in the shell), comes back
// with "continue", and checks that the flags came back as they were.
std::string RandomPlayer::leaveAndContinue() {
  auto& runtime = rt::Runtime::current();
  engine::GameClip* game = findGameClip(runtime.stage());
  if (!game) return tapClip();
  const std::string label = game->currentLabel();
  const bool playing = game->bar() && (startsWith(label, "main") || startsWith(label, "zoom") ||
                                       startsWith(label, "iner"));
  const bool saved = game->saved();
  const std::string resume = game->data().currentlabel();
  PlayInvariants::Flags before = PlayInvariants::flagsOf(*game);

  if (options_.target.shell) {
    std::string why = leaveHostedLevel();
    if (!why.empty()) return why;
  } else {
    if (loader_) {
      loader_->unload();
    } else if (rt::Clip* root = game->parent()) {
      // The prelude's loader holds the module: unload it as a loader does.
      runtime.releaseOwner(root->owner());
      root->removeAndDestroy();
    }
    if (std::string why = loadLevel(); !why.empty()) throw std::runtime_error("reloading: " + why);
  }
  invariants_.forgetLevel();
  game = findGameClip(runtime.stage());
  if (!game) return "left the level; it did not come back";
  rt::Clip* button = shownNamed(saved ? "continue_btn" : "play_btn");
  if (!button) {
    if (saved) throw Broken("left a saved level; its start screen shows no continue_btn");
    return "left the level; no play button";
  }
  rt::Point p = button->stageBounds().centre();
  tapAt(p.x, p.y);
  runtime.advance(10);
  if (!playing || !saved) return "left " + label + " and started again";

  PlayInvariants::Flags expected = PlayInvariants::restoredFlags(*game, before);
  PlayInvariants::Flags after = PlayInvariants::flagsOf(*game);
  // Flags only rise: continuing may set a seen flag on entry, but loses none.
  for (const auto& [name, on] : expected)
    if (on && !after[name]) throw Broken("flag " + name + " was true before leaving and is false after continue");
  const std::string back = game->isPlace(resume) ? resume : "main1";
  if (game->currentLabel() != back)
    throw Broken("left " + label + " (resume label " + resume + ") and continued on " + game->currentLabel());
  return "left " + label + " and continued";
}

// The shell's way out of a level: the menu, then level select; then the level's own button.
std::string RandomPlayer::leaveHostedLevel() {
  auto& runtime = rt::Runtime::current();
  auto* main = dynamic_cast<shell::Main*>(shell_.get());
  if (!main) return "no shell";
  const int level = main->lev;
  rt::Clip* menu = shownNamed("Menu_bt");
  if (!menu) return tapClip();
  tapAt(menu->stageBounds().centre().x, menu->stageBounds().centre().y);
  rt::Clip* select = shownNamed("levelSelect");
  if (!select) return "pressed Menu_bt; no levelSelect";
  tapAt(select->stageBounds().centre().x, select->stageBounds().centre().y);
  runtime.advance(100);
  if (main->screen() != "level") return "left by the menu; the shell shows " + main->screen();
  main->continuefun(level);
  for (int turns = 0; turns < 20 && !findGameClip(runtime.stage()); ++turns) runtime.advance(50);
  return "";
}

}  // namespace app
