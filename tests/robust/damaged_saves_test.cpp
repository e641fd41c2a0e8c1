// Damaged saves: the progress store "room1" and every level's store, truncated, garbage, of the
// wrong types and out of range. The game starts all the same, takes the defaults (or deals a
// board again), keeps a file it cannot read aside and says so in its log. A value no store can
// hold goes alone, and an item the save marks taken is never given a second time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../runtime/scratch_dir.h"
#include "app/game_hooks.h"
#include "app/play_invariants.h"
#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/kinds/puzzle_clip.h"
#include "robust_targets.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "runtime/services_fake.h"
#include "shell/main.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

// A whole, valid save to cut: the written form of a real store.
std::string validFile(const std::vector<std::pair<std::string, rt::Value>>& values) {
  testing_support::ScratchDir dir;
  rt::Store store("sample", dir.path() / "sample.json");
  for (const auto& [key, value] : values) store.set(key, value);
  store.flush();
  return testing_support::readBytes(store.file());
}

struct Damage {
  const char* name;
  // The file's bytes, made from a valid save of the store.
  std::string (*bytes)(const std::string& valid);
  bool unreadable;       // the file cannot be read: it is moved aside
  const char* logLine;   // a part of the log line that says so
};

std::string truncated(const std::string& valid) { return valid.substr(0, valid.size() / 2); }
std::string empty(const std::string&) { return ""; }
std::string garbage(const std::string&) {
  static const char bytes[] = "\x89PNG\r\n\x1a\n\0\0\xff\xfe garbage";
  return std::string(bytes, sizeof bytes - 1);
}
std::string notAnObject(const std::string&) { return "[true, 1, \"saved\"]\n"; }

const Damage kUnreadable[] = {
    {"truncated", truncated, true, "does not parse (not valid JSON)"},
    {"empty", empty, true, "does not parse (not valid JSON)"},
    {"garbage", garbage, true, "does not parse (not valid JSON)"},
    {"not_an_object", notAnObject, true, "does not parse (not a JSON object)"},
};

// A good save with one more key, first in the file, whose value no store can hold: that key goes,
// the rest stays.
std::string withFirst(const std::string& valid, const std::string& entry) { return "{" + entry + "," + valid.substr(1); }
std::string objectValue(const std::string& valid) { return withFirst(valid, "\"zzz\": {}"); }
std::string nestedObject(const std::string& valid) { return withFirst(valid, "\"zzz\": {\"a\": [1, {\"b\": 2}]}"); }
std::string tooDeep(const std::string& valid) {
  return withFirst(valid, "\"zzz\": " + std::string(200, '[') + std::string(200, ']'));
}
std::string objectInAList(const std::string& valid) { return withFirst(valid, "\"zzz\": [true, {}]"); }

const Damage kUnstorable[] = {
    {"object_value", objectValue, false, "key \"zzz\" holds no storable value"},
    {"nested_object", nestedObject, false, "key \"zzz\" holds no storable value"},
    {"too_deep", tooDeep, false, "key \"zzz\" holds no storable value"},
    {"object_in_a_list", objectInAList, false, "key \"zzz\" holds no storable value"},
};

class Game {
 public:
  explicit Game(const fs::path& dir) {
    rt::Log::clear();
    rt::RuntimeOptions o;
    o.saveDir = dir;
    o.services = rt::Services::fakes();
    o.dayOfMonth = 5;
    runtime_ = std::make_unique<rt::Runtime>(std::move(o));
  }
  ~Game() {
    hooks_.reset();
    runtime_.reset();
  }
  std::string boot(const rt::BootTarget& target) {
    hooks_ = std::make_unique<app::LiveGameHooks>(registry());
    std::string why = hooks_->boot(target);
    runtime_->advance(0);
    return why;
  }
  engine::GameClip* game() { return app::findGameClip(runtime_->stage()); }
  shell::Main* shell() {
    for (const auto& c : runtime_->stage().children())
      if (auto* m = dynamic_cast<shell::Main*>(c.get())) return m;
    return nullptr;
  }
  bool tapShown(const std::string& name) {
    rt::Clip* found = nullptr;
    std::function<void(rt::Clip&)> walk = [&](rt::Clip& c) {
      for (const auto& child : c.children()) {
        if (!child->visible || child->destroyed() || found) continue;
        if (child->name() == name) found = child.get();
        walk(*child);
      }
    };
    walk(runtime_->stage());
    if (!found) return false;
    rt::Point p = found->stageBounds().centre();
    runtime_->stage().pointerDown(p.x, p.y);
    runtime_->stage().pointerUp(p.x, p.y);
    runtime_->advance(10);
    return true;
  }
  rt::Runtime& runtime() { return *runtime_; }

 private:
  std::unique_ptr<rt::Runtime> runtime_;
  std::unique_ptr<app::LiveGameHooks> hooks_;
};

// The name of a level's store, from a first boot in a folder of its own.
std::string storeNameOf(int level) {
  testing_support::ScratchDir dir;
  Game g(dir.path());
  if (!g.boot({false, level}).empty() || !g.game()) return "";
  return g.game()->spec().storeName;
}

std::vector<fs::path> keptAside(const fs::path& dir, const std::string& store) {
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(store + ".json.damaged-", 0) == 0) aside.push_back(e.path());
  return aside;
}

// ------------------------------------------------------------------ unreadable files

struct UnreadableCase {
  Target target;
  Damage damage;
};

std::vector<UnreadableCase> unreadableCases() {
  std::vector<UnreadableCase> cases;
  for (const Target& t : targets())
    for (const Damage& d : kUnreadable) cases.push_back({t, d});
  return cases;
}

// The store each target reads at start and a valid save of it to damage.
struct SaveOf {
  std::string store;
  std::string valid;
};

SaveOf saveOf(const Target& t) {
  if (t.boot.shell)
    return {shell::ProgressStore::kName, validFile({{"coinPoint", 40}, {"Index", 3}, {"levelopen_2", true}})};
  return {storeNameOf(t.boot.level),
          validFile({{"saved", "saved"}, {"obj_taken1", true}, {"currentlabel", "main1"},
                     {"inv1", rt::List{true, 1, 1, 1}}})};
}

// A damaged save of the case's target written into a fresh folder, for the game to start on.
class DamagedFile : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  void SetUp() override {
    save = saveOf(GetParam().target);
    ASSERT_FALSE(save.store.empty());
    bytes = GetParam().damage.bytes(save.valid);
    testing_support::writeBytes(dir.path() / (save.store + ".json"), bytes);
  }
  SaveOf save;
  testing_support::ScratchDir dir;
  std::string bytes;
};

class UnreadableSave : public DamagedFile {};

TEST_P(UnreadableSave, GameStartsFreshKeepsTheFileAsideAndSaysSo) {
  const auto& [target, damage] = GetParam();
  Game g(dir.path());
  ASSERT_EQ(g.boot(target.boot), "");
  if (target.boot.shell) {
    ASSERT_NE(g.shell(), nullptr);
    EXPECT_EQ(g.shell()->progress.coinPoint, 0);
    EXPECT_EQ(g.shell()->progress.Index, 1);
  } else {
    ASSERT_NE(g.game(), nullptr);
    EXPECT_FALSE(g.game()->saved()) << "a fresh level offers no continue";
    EXPECT_TRUE(g.tapShown("play_btn"));
    EXPECT_EQ(g.game()->currentLabel(), "main1");
    EXPECT_EQ(g.game()->inventory().getspace(1), 0);
  }
  auto aside = keptAside(dir.path(), save.store);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testing_support::readBytes(aside[0]), bytes) << "the damaged file is kept as it was";
  EXPECT_TRUE(rt::Log::contains(damage.logLine)) << "no log line holds: " << damage.logLine;
  EXPECT_TRUE(rt::Log::contains("moved aside to"));
}

INSTANTIATE_TEST_SUITE_P(Stores, UnreadableSave, ::testing::ValuesIn(unreadableCases()),
                         [](const auto& info) {
                           return info.param.target.name + "_" + info.param.damage.name;
                         });

// ------------------------------------------------------------------ values no store can hold

std::vector<UnreadableCase> unstorableCases() {
  std::vector<UnreadableCase> cases;
  for (const Target& t : targets())
    for (const Damage& d : kUnstorable) cases.push_back({t, d});
  return cases;
}

class UnstorableValue : public DamagedFile {};

TEST_P(UnstorableValue, IsDroppedTheRestKeptAndTheFileCopiedAside) {
  const auto& [target, damage] = GetParam();
  Game g(dir.path());
  ASSERT_EQ(g.boot(target.boot), "");
  if (target.boot.shell) {
    ASSERT_NE(g.shell(), nullptr);
    EXPECT_EQ(g.shell()->progress.coinPoint, 40);
    EXPECT_EQ(g.shell()->progress.Index, 3);
  } else {
    ASSERT_NE(g.game(), nullptr);
    ASSERT_TRUE(g.game()->saved()) << "the level still offers its continue";
    ASSERT_TRUE(g.tapShown("continue_btn"));
    EXPECT_TRUE(g.game()->data().flag("obj_taken1"));
  }
  auto aside = keptAside(dir.path(), save.store);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testing_support::readBytes(aside[0]), bytes) << "the file as it was is kept beside it";
  EXPECT_TRUE(rt::Log::contains(damage.logLine)) << "no log line holds: " << damage.logLine;
  EXPECT_TRUE(rt::Log::contains("dropped, the rest is kept"));
  // The store writes its clean form, which reads back whole without another copy.
  g.runtime().advance(0);
  rt::Store again("again", dir.path() / (save.store + ".json"));
  EXPECT_FALSE(again.has("zzz"));
  EXPECT_EQ(keptAside(dir.path(), save.store).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, UnstorableValue, ::testing::ValuesIn(unstorableCases()),
                         [](const auto& info) {
                           return info.param.target.name + "_" + info.param.damage.name;
                         });

// ------------------------------------------------------------------ bad values in "room1"

struct ProgressCase {
  const char* name;
  const char* key;
  rt::Value stored;
  double expected;  // what the shell holds after the start
};

const ProgressCase kProgressCases[] = {
    {"coins_as_text", "coinPoint", rt::Value("lots"), 0},
    {"coins_negative", "coinPoint", rt::Value(-5), 0},
    {"coins_huge", "coinPoint", rt::Value(1e12), 0},
    {"coins_nan", "coinPoint", rt::Value(std::nan("")), 0},
    {"coins_infinite", "coinPoint", rt::Value(HUGE_VAL), 0},
    {"coins_a_list", "coinPoint", rt::Value(rt::List{1, 2}), 0},
    {"index_beyond_the_levels", "Index", rt::Value(99), 1},
    {"index_a_fraction", "Index", rt::Value(2.5), 1},
    {"index_a_flag", "Index", rt::Value(true), 1},
    {"gift_day_out_of_the_month", "giftDay", rt::Value(40), 1},
    {"charge_mark_not_0_or_1", "mycoinvar", rt::Value(7), 0},
};

class BadProgressValue : public ::testing::TestWithParam<ProgressCase> {};

double progressField(const shell::Progress& p, const std::string& key) {
  if (key == "coinPoint") return p.coinPoint;
  if (key == "Index") return p.Index;
  if (key == "giftDay") return p.giftDay;
  return p.mycoinvar;
}

TEST_P(BadProgressValue, TakesItsDefaultKeepsTheRestAndSaysSo) {
  const ProgressCase& c = GetParam();
  testing_support::ScratchDir dir;
  {
    rt::Store seed(shell::ProgressStore::kName, dir.path() / "room1.json");
    seed.set("levelopen_2", true);  // a good value beside the bad one
    seed.set(c.key, c.stored);
    seed.flush();
  }
  Game g(dir.path());
  ASSERT_EQ(g.boot({true, 0}), "");
  ASSERT_NE(g.shell(), nullptr);
  EXPECT_EQ(progressField(g.shell()->progress, c.key), c.expected);
  EXPECT_TRUE(g.shell()->progress.levelopen_[2]) << "a good value beside a bad one is kept";
  EXPECT_TRUE(rt::Log::contains(std::string("bad value under \"") + c.key + "\""));
  EXPECT_TRUE(keptAside(dir.path(), "room1").empty()) << "a file that reads is not moved aside";
}

INSTANTIATE_TEST_SUITE_P(Values, BadProgressValue, ::testing::ValuesIn(kProgressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ bad values in a level store


class BadLevelValues : public ::testing::TestWithParam<Target> {};

// Every kind of bad value at once in a saved level: the continue starts from the defaults.
TEST_P(BadLevelValues, ContinueTakesTheDefaultsRepairsTheSlotsAndSaysSo) {
  const int level = GetParam().boot.level;
  const std::string name = storeNameOf(level);
  ASSERT_FALSE(name.empty());
  testing_support::ScratchDir dir;
  {
    rt::Store seed(name, dir.path() / (name + ".json"));
    seed.set("saved", "saved");
    seed.set("obj_taken1", "yes");                     // a flag of the wrong type
    seed.set("obj_hit1", 1);                           // a number for a flag
    seed.set("currentlabel", "end");                   // no place to resume at
    seed.set("timeCount", -30);                        // a clock below zero
    seed.set("gameScore", std::nan(""));               // not a number
    seed.set("inv1", rt::List{true, 1, 999, 1});       // an item the level lacks
    seed.set("inv2", rt::List{true, 2, 1, -3});        // a count below one
    seed.set("inv3", "slot");                          // not a record at all
    seed.set("storearr1", rt::List{"", 0, 1.5, "x"});  // a board that cannot be
    seed.flush();
  }
  Game g(dir.path());
  ASSERT_EQ(g.boot({false, level}), "");
  engine::GameClip* game = g.game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->saved());
  ASSERT_TRUE(g.tapShown("continue_btn"));
  game = g.game();
  EXPECT_EQ(game->currentLabel(), "main1");
  EXPECT_FALSE(game->data().flag("obj_taken1"));
  EXPECT_FALSE(game->data().flag("obj_hit1"));
  EXPECT_EQ(game->timeCount, 0);
  EXPECT_EQ(game->gameScore, 0);
  for (int item = 1; item <= game->spec().itemCount(); ++item)
    EXPECT_EQ(game->inventory().getspace(item), 0) << "item " << item << " came from a bad record";
  EXPECT_TRUE(rt::Log::contains("slot records repaired"));
  EXPECT_TRUE(rt::Log::contains("invalid value of \"obj_taken1\""));
  EXPECT_TRUE(rt::Log::contains("invalid \"timeCount\" read as 0"));
  if (game->spec().restore.kind == engine::RestoreSpec::Full) {
    EXPECT_EQ(rt::Value(game->data().layout("storearr1")), rt::Value(engine::defaultLayout(50)))
        << "a board that cannot be is dealt again";
  }
  EXPECT_TRUE(keptAside(dir.path(), name).empty()) << "a file that reads is not moved aside";
  // What is on disk now is the sound form.
  g.runtime().advance(0);
  testing_support::ScratchDir scratch;
  app::PlayInvariants check(scratch.path());
  EXPECT_EQ(check.storesMatchDisk(), "");
  EXPECT_EQ(app::PlayInvariants::inventoryAgrees(*game, app::PlayInvariants::flagsOf(*game)), "");
}

// A taken item whose record is damaged comes back once with its count, whatever the damage; a
// second record of it adds nothing. The first object of the level that gives an item is taken.
TEST_P(BadLevelValues, ATakenItemWithABadRecordIsRebuiltNeverLost) {
  const int level = GetParam().boot.level;
  const std::string name = storeNameOf(level);
  auto R = [](rt::List fields) { return rt::Value(std::move(fields)); };
  const std::vector<std::pair<const char*, std::vector<rt::Value>>> damage{
      {"a count far too large", {R({true, 1, 0, 1e9})}},
      {"an id below zero", {R({true, 1, -5, 1})}},
      {"no units", {R({true, 1, 0, 0})}},
      {"a slot number below zero", {R({true, -1, 0, 1})}},
      {"a huge slot number", {R({true, 1e300, 0, 1})}},
      {"not taken", {R({false, 1, 0, 1})}},
      {"two records of it", {R({true, 1, 0, 4}), R({true, 2, 0, 4})}},
  };
  for (const auto& [why, records] : damage) {
    SCOPED_TRACE(why);
    testing_support::ScratchDir dir;
    int object = 0, item = 0;
    {
      Game probe(dir.path());
      ASSERT_EQ(probe.boot({false, level}), "");
      const engine::LevelSpec& spec = probe.game()->spec();
      for (object = 1; (item = spec.itemForObject(object)) == 0; ++object) {}
    }
    {
      rt::Store seed(name, dir.path() / (name + ".json"));
      seed.clear();
      seed.set("saved", "saved");
      seed.set("currentlabel", "main1");
      seed.set(engine::Data::compose("obj_taken", object), true);
      for (int n = 1; n <= 30; ++n) seed.set("inv" + std::to_string(n), rt::List{});
      int n = 0;
      for (rt::Value record : records) {
        auto& fields = std::get<rt::List>(record.data);
        if (fields[2].asNumber() == 0) fields[2] = rt::Value(item);
        seed.set("inv" + std::to_string(++n), record);
      }
      ASSERT_TRUE(seed.flush());
    }
    Game g(dir.path());
    ASSERT_EQ(g.boot({false, level}), "");
    ASSERT_TRUE(g.tapShown("continue_btn"));
    engine::GameClip* game = g.game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->inventory().getspace(item), 1);
    EXPECT_EQ(game->inventory().units(item), 1);
    g.runtime().advance(0);
    EXPECT_EQ(app::PlayInvariants::inventoryAgrees(*game, app::PlayInvariants::flagsOf(*game)), "");
  }
}

// The puzzles of a level that give rewards and can be won as a skip would, with the place each
// stands on.
struct RewardingPuzzle {
  std::string place;
  std::string name;
  engine::PuzzleParams params;
};

std::vector<RewardingPuzzle> rewardingPuzzles(const engine::LevelSpec& spec) {
  std::vector<RewardingPuzzle> found;
  for (const auto& [label, placements] : spec.places)
    for (const rt::Placement& p : placements) {
      if (!p.make) continue;
      rt::ClipPtr clip = p.make();
      auto* puzzle = dynamic_cast<engine::PuzzleClip*>(clip.get());
      if (puzzle && !puzzle->puzzle().rewards.empty() && puzzle->skippable())
        found.push_back({label, p.name, puzzle->puzzle()});
    }
  return found;
}

engine::PuzzleClip* puzzleNamed(rt::Clip& clip, const std::string& name) {
  for (const auto& child : clip.children()) {
    if (child->destroyed()) continue;
    if (auto* p = dynamic_cast<engine::PuzzleClip*>(child.get()); p && child->name() == name) return p;
    if (engine::PuzzleClip* deeper = puzzleNamed(*child, name)) return deeper;
  }
  return nullptr;
}

// A save edited by hand marks a puzzle's rewards taken while the puzzle is unsolved. The continue
// counts each item once against its flags, and the win does not offer the rewards again, not even
// while the lock opens: what is held and used never comes to more than what was taken.
TEST_P(BadLevelValues, ARewardTakenBeforeItsPuzzleIsWonIsNotOfferedAgain) {
  const int level = GetParam().boot.level;
  const std::string name = storeNameOf(level);
  std::vector<RewardingPuzzle> puzzles;
  {
    testing_support::ScratchDir dir;
    Game probe(dir.path());
    ASSERT_EQ(probe.boot({false, level}), "");
    puzzles = rewardingPuzzles(probe.game()->spec());
  }
  int won = 0;
  for (const RewardingPuzzle& r : puzzles) {
    SCOPED_TRACE(r.name + " on " + r.place);
    testing_support::ScratchDir dir;
    {
      rt::Store seed(name, dir.path() / (name + ".json"));
      seed.set("saved", "saved");
      seed.set("currentlabel", r.place);
      for (int n = 1; n <= 30; ++n) seed.set("inv" + std::to_string(n), rt::List{});
      for (const auto& flag : r.params.prerequisites) seed.set(flag, true);
      for (const auto& reward : r.params.rewards) seed.set("obj_taken" + std::to_string(reward.object), true);
      ASSERT_TRUE(seed.flush());
    }
    Game g(dir.path());
    ASSERT_EQ(g.boot({false, level}), "");
    ASSERT_TRUE(g.tapShown("continue_btn"));
    engine::GameClip* game = g.game();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->currentLabel(), r.place);
    EXPECT_EQ(app::PlayInvariants::inventoryAgrees(*game, app::PlayInvariants::flagsOf(*game)), "")
        << "after the continue";
    std::map<int, int> held;
    for (const auto& reward : r.params.rewards) {
      const int item = game->spec().itemForObject(reward.object);
      held[item] = game->inventory().units(item);
    }

    engine::PuzzleClip* puzzle = puzzleNamed(*game, r.name);
    ASSERT_NE(puzzle, nullptr);
    if (!puzzle->onPage()) puzzle->gotoAndStop(puzzle->pageFrame());
    // A kind won in stages may ask more of a stage than the save gives: its win is left out here.
    if (!puzzle->winAsSkipped()) continue;
    ++won;
    rt::ClipWeak shown = puzzle->weak_from_this();
    // Through the win and the opening, a frame at a time: no reward shows, and none gives a unit.
    for (int ms = 0; ms < 6000; ms += 42) {
      g.runtime().advance(42);
      auto clip = shown.lock();
      if (!clip || clip->destroyed()) break;
      for (const auto& reward : r.params.rewards) {
        rt::Clip* offered = clip->child("object" + std::to_string(reward.object));
        if (!offered) continue;
        EXPECT_FALSE(offered->visible) << "object" << reward.object << " shows again on frame "
                                       << clip->currentFrame();
        EXPECT_FALSE(game->inventory().pickUpTapped(*offered)) << "object" << reward.object << " gave a unit again";
      }
    }
    game = g.game();
    ASSERT_NE(game, nullptr);
    for (const auto& [item, units] : held) EXPECT_LE(game->inventory().units(item), units) << "item " << item;
    EXPECT_EQ(app::PlayInvariants::inventoryAgrees(*game, app::PlayInvariants::flagsOf(*game)), "")
        << "after the win";
  }
  if (!puzzles.empty()) {
    EXPECT_GT(won, 0) << "no puzzle with a reward was won";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BadLevelValues, ::testing::ValuesIn(levelTargets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace robust
