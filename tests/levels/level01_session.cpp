/*
 * Runs level 1 on its own runtime with fake services and plays it through the stage, as pointer
 * events at the centres of shown clips. A path goes through find to a clip, hitAt tells what
 * answers at its centre, and pressAt and releaseAt send the events. The longer moves, such as
 * setDials and goTo, are built from taps. A level must be loaded before game() or a tap is used.
 * The runtime and the save directory outlive a load, so a later load can find the earlier save.
 */
#include "level01_session.h"

#include <random>

#include "engine/inventory_bar.h"
#include "engine/inventory_slot.h"
#include "levels/level01/level01.h"
#include "runtime/log.h"
#include "runtime/services.h"

namespace levels::test {

FakeShell::FakeShell() : rt::Clip("Main") {
  setName("Main");
  w = 800;
  h = 480;
  auto loader = std::make_shared<rt::Clip>("LoaderAnim");
  loader->setName("LoaderAnim");
  addChild(loader);
}

// An empty saveDir means a random directory under the system's temp path, which the destructor
// removes. A directory passed in is kept.
Level1Session::Level1Session(std::filesystem::path saveDir) {
  rt::Log::clear();
  if (saveDir.empty()) {
    static std::mt19937_64 rng{std::random_device{}()};
    saveDir = std::filesystem::temp_directory_path() / ("escape-level1-" + std::to_string(rng()));
    ownDir_ = true;
  }
  dir_ = saveDir;
  std::filesystem::create_directories(dir_);
  rt::RuntimeOptions o;
  o.saveDir = dir_;
  o.dayOfMonth = 5;
  o.services = rt::Services::fakes();  // nothing outside is contacted
  runtime_ = std::make_unique<rt::Runtime>(std::move(o));
}

// The order matters: unload still flushes the stores through the runtime, and the runtime must be
// gone before its directory is removed. The error_code overload keeps a failed removal from
// throwing out of the destructor.
Level1Session::~Level1Session() {
  unload();
  runtime_.reset();
  if (ownDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

void Level1Session::load(bool withShell) {
  unload();
  owner_ = runtime_->newOwner();
  rt::ClipPtr r;
  {
    // The scope lasts just for the building of the level; unload later releases the same owner.
    rt::Runtime::OwnerScope as(owner_);
    r = levels::level01::makeRoot();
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

// Does no more than flush the stores when nothing is loaded, so load and the destructor can call
// it at any time. The root goes before the shell, which is its parent when there is one.
void Level1Session::unload() {
  if (root_) {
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

void Level1Session::newGame(bool withShell) {
  load(withShell);
  tap("play_btn");
  wait(50);
}

void Level1Session::continueGame() {
  tap("continue_btn");
  wait(50);
}

engine::GameClip& Level1Session::game() const { return *root_->gameMc(); }

// Opened by name through the runtime and not through the level, so a test can reach it between
// unload and load.
rt::Store& Level1Session::store() const { return *runtime_->stores().open("escape011"); }

namespace {
// Walks depth first, a parent before its children. A hidden or destroyed clip cuts off its whole
// subtree, while a match is still searched for deeper matches.
void collectShown(rt::Clip& clip, const std::string& name, std::vector<rt::Clip*>& out) {
  for (const auto& c : clip.children()) {
    if (!c->visible || c->destroyed()) continue;
    if (c->name() == name) out.push_back(c.get());
    collectShown(*c, name, out);
  }
}
}  // namespace

// The part before the first dot may lie at any depth, the rest is looked up below it:
// "puzzlesolved8.mc.a3" tries "mc.a3" under each shown "puzzlesolved8". The first result that is
// shown on the stage wins, so a namesake without that child is passed over.
rt::Clip* Level1Session::find(const std::string& path) const {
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

bool Level1Session::shown(const std::string& path) const { return find(path) != nullptr; }

rt::Clip* Level1Session::hitAt(const rt::Clip& clip) const {
  rt::Point p = clip.stageBounds().centre();
  return runtime_->stage().hitTarget(p.x, p.y);
}

// A hit on a descendant counts as a hit on the clip itself, hence the walk up through the parents.
bool Level1Session::tappable(const rt::Clip& clip) const {
  for (rt::Clip* at = hitAt(clip); at; at = at->parent())
    if (at == &clip) return true;
  return false;
}

void Level1Session::pressAt(rt::Point p) {
  runtime_->stage().pointerDown(p.x, p.y);
  wait(0);
}

void Level1Session::releaseAt(rt::Point p) {
  runtime_->stage().pointerUp(p.x, p.y);
  wait(0);
}

// The clip is looked up again for each tap, since the one before may have changed the stage. The
// point is fixed before the press, so the release lands there even if the clip moves. A failed
// ASSERT leaves this method but not its caller.
void Level1Session::tap(const std::string& path, int times) {
  for (int i = 0; i < times; ++i) {
    rt::Clip* c = find(path);
    ASSERT_NE(c, nullptr) << "nothing shown answers to " << path << " on " << label();
    rt::Clip* hit = hitAt(*c);
    ASSERT_TRUE(tappable(*c)) << path << " is covered by " << (hit ? hit->path() : std::string("nothing"));
    rt::Point p = c->stageBounds().centre();
    pressAt(p);
    releaseAt(p);
  }
}

void Level1Session::take(int object) {
  tap("object" + std::to_string(object));
  wait(600);
}

void Level1Session::drag(int item, const std::string& path) {
  engine::Inventory& inv = inventory();
  int n = inv.getspace(item);
  ASSERT_NE(n, 0) << "item " << item << " is not held";
  // Slots count from 1 and pages from 0: slots 1 to kPerPage give page 0, the next slot gives page
  // 1.
  const int page = (n - 1) / engine::InventoryBar::kPerPage;
  // The limit of 30 turns ends the loop if the wanted page never comes; the slot check below then
  // reports it.
  for (int turns = 0; turns < 30 && inv.invcnt != page; ++turns) {
    if (inv.invcnt < page) inv.down_Fun();
    else inv.up_Fun();
  }
  rt::Clip* slot = game().bar()->slot(n);
  ASSERT_TRUE(slot && slot->shownOnStage()) << "the slot of item " << item << " is not shown";
  rt::Clip* target = find(path);
  ASSERT_NE(target, nullptr) << "nothing shown answers to " << path;
  rt::Point from = slot->stageBounds().centre();
  pressAt(from);
  target = find(path);  // a close-up may have opened
  ASSERT_NE(target, nullptr) << path << " went away";
  rt::Point to = target->stageBounds().centre();
  runtime_->stage().pointerMove(to.x, to.y);
  wait(0);
  releaseAt(to);
}

void Level1Session::dragFrom(const std::string& fromPath, const std::string& toPath) {
  rt::Clip* from = find(fromPath);
  rt::Clip* to = find(toPath);
  ASSERT_TRUE(from && to) << fromPath << " or " << toPath << " is not shown";
  rt::Point a = from->stageBounds().centre(), b = to->stageBounds().centre();
  pressAt(a);
  runtime_->stage().pointerMove(b.x, b.y);
  wait(0);
  releaseAt(b);
}

void Level1Session::open(int item) {
  int n = inventory().getspace(item);
  ASSERT_NE(n, 0) << "item " << item << " is not held";
  drag(item, "inventory_mc");  // a press on its slot opens the close-up; the release does nothing
}

// Positions count from 1, and each dial is taken to stand at 1 and to move on by one per tap. For
// {3, 1, 2}, s1 is tapped twice, s2 not at all and s3 once.
void Level1Session::setDials(const std::string& lock, const std::vector<int>& positions) {
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (positions[i] > 1) tap(lock + ".s" + std::to_string(i + 1), positions[i] - 1);
}

void Level1Session::wait(double ms) { runtime_->advance(ms); }

// Close-ups are closed first, because the label can turn into that of a zoom view once they are
// gone.
void Level1Session::leaveViews() {
  for (int i = 0; i < 4 && label().rfind("iner", 0) == 0; ++i) tap("closeBtn1");
  for (int i = 0; i < 4 && label().rfind("zoom", 0) == 0; ++i) tap("backbtn");
}

// A zoom view is reached by going to its owner first, which may itself be a view, and tapping it
// there. Other targets must be rooms named "main" and a number.
void Level1Session::goTo(const std::string& target) {
  if (label() == target) return;
  if (target.rfind("zoom", 0) == 0) {
    auto it = game().spec().views.find(target);
    ASSERT_NE(it, game().spec().views.end()) << target << " is no view";
    goTo(it->second.owner);
    tap(target);
    ASSERT_EQ(label(), target);
    return;
  }
  leaveViews();
  const int goal = std::stoi(target.substr(4));
  // The rooms lie in a row: main1 - main2 - main3 - main4.
  for (int hops = 0; label() != target; ++hops) {
    // From main1 to main4 takes three hops, so eight are reached just when the walk makes no
    // headway.
    ASSERT_LT(hops, 8) << "cannot reach " << target;
    const int here = std::stoi(label().substr(4));
    const int next = here + (goal > here ? 1 : -1);
    tap("main" + std::to_string(next));
    ASSERT_EQ(label(), "main" + std::to_string(next)) << "the way to " << target;
  }
}

}  // namespace levels::test
